#include "electronics/colour_code.h"
