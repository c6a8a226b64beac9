#include "beams/Loading.h"
