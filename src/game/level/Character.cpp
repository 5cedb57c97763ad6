#include "game/level/Character.h"

INK_REGISTER(Character)
