#pragma once

#include "game/foundation/Transition.h"

namespace StateMachines::PostProsessing::Transition {

/// Into the menu look at once: the way out of the machine's first state.
class ViewPostProsessingInMenuTransition : public StateMachines::Transition {
    INK_OBJECT(ViewPostProsessingInMenuTransition, StateMachines::Transition)

protected:
    void OnActivated() override;
};

}  // namespace StateMachines::PostProsessing::Transition
