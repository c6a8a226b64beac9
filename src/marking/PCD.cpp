#include "marking/PCD.h"
