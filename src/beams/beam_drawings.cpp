#include "beams/beam_drawings.h"
