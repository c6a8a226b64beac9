#include "databook/maths.h"
