#include "electronics/Colour.h"
