#pragma once

#include "game/foundation/Transition.h"

/// Fires at the first check after its state is entered, so the enemy drops its shield at once.
class NPCDropShieldTransition : public StateMachines::Transition {
    INK_OBJECT(NPCDropShieldTransition, StateMachines::Transition)

protected:
    void OnActivated() override;
};
