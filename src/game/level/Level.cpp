#include "game/level/Level.h"

INK_REGISTER(Level)
