#include "databook/endless.h"
