#include "electronics/capacitor_drawings.h"
