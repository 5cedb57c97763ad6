/*
 * Registers the machine, which has no first-frame start of its own.
 */
#include "game/flows/SlowMotionStateMachine.h"

INK_REGISTER(SlowMotionStateMachine)
