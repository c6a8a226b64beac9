#include "electronics/capacitor_colours.h"
