#include "game/level/Wall.h"

INK_REGISTER(Environment::Level::Wall)
