#include "game/level/UserSettings.h"

INK_REGISTER(UserSettings)
