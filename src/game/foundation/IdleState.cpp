/*
 * Registers a state that adds no behaviour to its base.
 */
#include "game/foundation/IdleState.h"

INK_REGISTER(IdleState)
