/*
 * Raises Need on activation, after the base call has cleared it.
 */
#include "game/foundation/IdleTransition.h"

void IdleTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    SetNeed(true);
}

INK_REGISTER(IdleTransition)
