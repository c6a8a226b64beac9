#include "beams/load_cases.h"
