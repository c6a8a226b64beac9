#include "databook/belts.h"
