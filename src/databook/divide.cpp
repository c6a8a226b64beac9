#include "databook/divide.h"
