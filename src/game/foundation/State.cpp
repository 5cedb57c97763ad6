/*
 * Switches a state on and off together with its transitions. The state is enabled first and
 * disabled last, so both calls switch the transitions while their state is on.
 */
#include "game/foundation/State.h"

#include "game/foundation/Transition.h"

namespace StateMachines {

void State::Reflect(engine::FieldList<State>& f) {
    f.Add("_transitions", &State::_transitions);
}

State* State::Enable() {
    SetEnabled(true);
    ActivationTransition(_transitions, true);
    return this;
}

void State::Disable() {
    ActivationTransition(_transitions, false);
    SetEnabled(false);
}

void State::ActivationTransition(const std::vector<engine::Ref<StateMachines::Transition>>& transitions,
                                 bool isActiv) {
    // Indexing against a freshly read size stays valid when activation code replaces the list,
    // which would invalidate iterators.
    for (size_t i = 0; i < transitions.size(); ++i)
        if (StateMachines::Transition* transition = transitions[i].Get()) transition->SetEnabled(isActiv);
}

}  // namespace StateMachines

INK_REGISTER(StateMachines::State)
