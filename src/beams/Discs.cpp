#include "beams/Discs.h"
