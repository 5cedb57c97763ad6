#include "game/ui/ScreensInMainScene.h"

INK_REGISTER(ScreensInMainScene)
