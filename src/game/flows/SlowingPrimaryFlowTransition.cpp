/*
 * Registers the type; when it fires is decided entirely in DrawingStartTransition.
 */
#include "game/flows/SlowingPrimaryFlowTransition.h"

INK_REGISTER(SlowingPrimaryFlowTransition)
