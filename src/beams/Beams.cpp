#include "beams/Beams.h"
