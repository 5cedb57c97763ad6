/*
 * Registers the menu state, which keeps the template's order: window first, then playlist.
 */
#include "game/ui/level/ViewMenuScreenState.h"

INK_REGISTER(ViewMenuScreenState)
