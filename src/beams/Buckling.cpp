#include "beams/Buckling.h"
