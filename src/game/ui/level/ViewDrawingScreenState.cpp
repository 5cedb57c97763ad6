/*
 * Registers the state, whose behaviour comes unchanged from the ViewScreenState template.
 */
#include "game/ui/level/ViewDrawingScreenState.h"

INK_REGISTER(ViewDrawingScreenState)
