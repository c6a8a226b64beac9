#include "databook/mensuration.h"
