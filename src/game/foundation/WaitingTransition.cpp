/*
 * Raises Need on each activation, replacing the base class's reset to false.
 */
#include "game/foundation/WaitingTransition.h"

void WaitingTransition::OnActivated() {
    SetNeed(true);
}

INK_REGISTER(WaitingTransition)
