#include "marking/pitch_circle.h"
