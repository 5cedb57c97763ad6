#include "game/level/DynamicObstacle.h"

INK_REGISTER(Environment::Level::Obstacle::DynamicObstacle)
