/*
 * Registers the enemy's state machine, which adds nothing to its base.
 */
#include "game/npc/NPCStateMachine.h"

INK_REGISTER(NPCStateMachine)
