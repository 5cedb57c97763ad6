#include "game/humanoids/Humanoid.h"

INK_REGISTER(Humanoid)
