#include "springs/springs.h"
