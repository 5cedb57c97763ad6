/*
 * Registers the crate type, which adds no code to `DynamicObstacle`.
 */
#include "game/level/Box.h"

INK_REGISTER(Environment::Level::Obstacle::Box)
