#pragma once

#include "game/foundation/Transition.h"

/// Fires as soon as it is looked at; placed after a WaitingState's wait to leave it at once.
class WaitingTransition : public StateMachines::Transition {
    INK_OBJECT(WaitingTransition, StateMachines::Transition)

protected:
    void OnActivated() override;
};
