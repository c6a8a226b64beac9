#include "electronics/Capacitor.h"
