#include "game/flows/BoostPrimaryFlowTransition.h"

// Registers the type; what ends a drawing is decided entirely in DrawingEndTransition.
INK_REGISTER(BoostPrimaryFlowTransition)
