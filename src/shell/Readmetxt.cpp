#include "shell/Readmetxt.h"
