#include "databook/bend.h"
