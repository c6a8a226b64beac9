#include "databook/bend_allowance.h"
