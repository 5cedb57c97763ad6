#include "game/humanoids/CharacterCameraPoints.h"

INK_REGISTER(CharacterCameraPoints)
