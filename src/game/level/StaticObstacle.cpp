/*
 * Registers the component, which adds no behaviour to its base types.
 */
#include "game/level/StaticObstacle.h"

INK_REGISTER(Environment::Level::Obstacle::StaticObstacle)
