#include "electronics/Resist.h"
