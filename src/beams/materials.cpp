#include "beams/materials.h"
