/*
 * Adds only its registration; the listening and firing are inherited from DrawingEndTransition.
 */
#include "game/flows/BostSecondaryFlowTransition.h"

INK_REGISTER(BostSecondaryFlowTransition)
