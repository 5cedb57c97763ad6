/*
 * Registers Ground, which adds no reflected fields of its own.
 */
#include "game/level/Ground.h"

INK_REGISTER(Environment::Level::Ground)
