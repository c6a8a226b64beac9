#include "beams/Speeds.h"
