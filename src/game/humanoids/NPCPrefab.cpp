#include "game/humanoids/NPCPrefab.h"

INK_REGISTER(NPCPrefab)
