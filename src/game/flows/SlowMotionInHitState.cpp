/*
 * Registers the type; the state overrides none of its base's hooks.
 */
#include "game/flows/SlowMotionInHitState.h"

INK_REGISTER(SlowMotionInHitState)
