#include "beams/sections.h"
