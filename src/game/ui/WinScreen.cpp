/*
 * Registers the win window's type; its opening and closing come from UIWindow.
 */
#include "game/ui/WinScreen.h"

INK_REGISTER(WinScreen)
