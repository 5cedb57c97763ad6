/*
 * Registers the hero's state machine, which adds nothing to its base.
 */
#include "game/hero/CharacterStateMachine.h"

INK_REGISTER(CharacterStateMachine)
