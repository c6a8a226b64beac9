#include "beams/shaft_analyses.h"
