#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace StateMachines {

class Transition;

/// One state of a machine. It is placed disabled in scene data; only its machine switches it and
/// its transitions on and off.
class State : public engine::Component {
    INK_OBJECT(State, engine::Component)

public:
    static void Reflect(engine::FieldList<State>& f);

    /// Activates this state, then its transitions in array order; returns the state that became
    /// current.
    virtual State* Enable();
    /// Deactivates the current transitions in array order, then this state.
    void Disable();

    /// The transitions that may leave this state, lowest index checked first.
    const std::vector<engine::Ref<StateMachines::Transition>>& Transition() const { return _transitions; }

protected:
    void SetTransition(const std::vector<engine::Ref<StateMachines::Transition>>& transitions) {
        _transitions = transitions;
    }

    /// Switches every transition of `transitions` on or off, in array order.
    static void ActivationTransition(const std::vector<engine::Ref<StateMachines::Transition>>& transitions,
                                     bool isActiv);

private:
    std::vector<engine::Ref<StateMachines::Transition>> _transitions;
};

}  // namespace StateMachines
