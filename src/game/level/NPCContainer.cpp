#include "game/level/NPCContainer.h"

INK_REGISTER(NPCContainer)
