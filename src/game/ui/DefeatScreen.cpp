/*
 * Registers the type; opening and closing come from UIWindow.
 */
#include "game/ui/DefeatScreen.h"

INK_REGISTER(DefeatScreen)
