#include "beams/turning.h"
