#include "beams/buckling_discs.h"
