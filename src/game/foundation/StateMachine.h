#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace StateMachines {
class State;
}

/// Runs one behaviour: exactly one current state, whose transitions it checks once per frame after
/// all per-frame work. Stopped (disabled, no current state) until EnableStateMachine().
class StateMachine : public engine::Component {
    INK_OBJECT(StateMachine, engine::Component)

public:
    static void Reflect(engine::FieldList<StateMachine>& f);

    /// Activates the machine and enters the first state. On a running machine it enters the first
    /// state again without leaving the current one.
    void EnableStateMachine();
    /// Leaves the current state and deactivates the machine; its checks stop.
    void DisableStateMachine();

    /// One check of the current state's transitions. After a switch the scan goes on at the next
    /// index over the new state's list, so a later transition that already wants to fire does so in
    /// the same check. Allocates nothing.
    void CheckTransitions();

    /// The state the machine is in; none before it is started and after it is stopped.
    StateMachines::State* NowState() const { return _nowState.Get(); }

protected:
    void OnAfterFrame() override;

private:
    engine::Ref<StateMachines::State> _firstState;
    engine::Ref<StateMachines::State> _nowState;
};
