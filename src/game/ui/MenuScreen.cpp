/*
 * Registers the menu's window type, which has no code of its own.
 */
#include "game/ui/MenuScreen.h"

INK_REGISTER(MenuScreen)
