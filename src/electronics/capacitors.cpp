#include "electronics/capacitors.h"
