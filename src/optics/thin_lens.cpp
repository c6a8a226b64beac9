#include "optics/thin_lens.h"
