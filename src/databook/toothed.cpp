#include "databook/toothed.h"
