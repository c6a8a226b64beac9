#include "springs/Springs.h"
