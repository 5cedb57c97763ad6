/*
 * Adds only its registration; DrawingStartTransition does the listening and firing.
 */
#include "game/flows/SlowingSecondaryFlowTransition.h"

INK_REGISTER(SlowingSecondaryFlowTransition)
