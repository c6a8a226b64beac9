#include "optics/Lens.h"
