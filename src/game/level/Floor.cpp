/*
 * Registers the floor component; the class has no reflected fields of its own.
 */
#include "game/level/Floor.h"

INK_REGISTER(Environment::Level::Floor)
