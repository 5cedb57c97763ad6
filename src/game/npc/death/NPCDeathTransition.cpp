/*
 * Raises the need at zero health or less, never lowering it.
 */
#include "game/npc/death/NPCDeathTransition.h"

void NPCDeathTransition::OnChangeValueHealth(float health) {
    if (health <= 0.0f) SetNeed(true);
}

INK_REGISTER(NPCDeathTransition)
