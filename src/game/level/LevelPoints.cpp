#include "game/level/LevelPoints.h"

INK_REGISTER(LevelPoints)
