/*
 * Registers the ball type, which adds no code to `DynamicObstacle`.
 */
#include "game/level/Ball.h"

INK_REGISTER(Environment::Level::Obstacle::Ball)
