#include "game/humanoids/CharacterPrefab.h"

INK_REGISTER(CharacterPrefab)
