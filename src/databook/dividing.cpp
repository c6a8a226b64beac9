#include "databook/dividing.h"
