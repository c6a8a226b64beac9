#include "databook/gear_dimensions.h"
