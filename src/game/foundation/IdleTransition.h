#pragma once

#include "game/foundation/Transition.h"

/// An unconditional transition: it fires at the first check that looks at it after its state is
/// entered.
class IdleTransition : public StateMachines::Transition {
    INK_OBJECT(IdleTransition, StateMachines::Transition)

protected:
    void OnActivated() override;
};
