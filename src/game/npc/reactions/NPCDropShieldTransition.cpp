/*
 * Raises its need on every activation, with no condition to wait for.
 */
#include "game/npc/reactions/NPCDropShieldTransition.h"

void NPCDropShieldTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    SetNeed(true);
}

INK_REGISTER(NPCDropShieldTransition)
