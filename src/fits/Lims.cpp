#include "fits/Lims.h"
