#include "game/level/LevelParameters.h"

INK_REGISTER(LevelParameters)
