#include "databook/sinebar.h"
