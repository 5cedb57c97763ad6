#include "game/level/LevelPrefab.h"

INK_REGISTER(LevelPrefab)
