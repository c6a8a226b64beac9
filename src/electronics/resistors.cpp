#include "electronics/resistors.h"
