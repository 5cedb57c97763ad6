/*
 * Registers the type; it subscribes to no touch or path event.
 */
#include "game/flows/SlowMotionInHitTransition.h"

INK_REGISTER(SlowMotionInHitTransition)
