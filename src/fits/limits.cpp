#include "fits/limits.h"
