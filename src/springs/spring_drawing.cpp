#include "springs/spring_drawing.h"
