#include "beams/LoadCaseForms.h"
