#include "databook/gauge_blocks.h"
