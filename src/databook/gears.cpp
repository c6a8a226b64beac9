#include "databook/gears.h"
