#pragma once

#include <vector>

#include "game/foundation/IUsePhysicalFlow.h"
#include "game/foundation/State.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class WaitingParameters;

/// A state with two phases: while its wait runs, the in-waiting transitions are live; once the
/// wait (in the humanoid's flow time) is over, the parameters' transitions are.
class WaitingState : public StateMachines::State {
    INK_OBJECT(WaitingState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<WaitingState>& f);

    /// Activates only the state: its transitions are chosen by the waiting routine.
    StateMachines::State* Enable() override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    engine::Routine Waiting();

    std::vector<engine::Ref<StateMachines::Transition>> _transitionsInWaiting;
    engine::Ref<WaitingParameters> _parameters;
    /// The humanoid whose flow times the wait; only its flow tag is read.
    engine::Ref<IUsePhysicalFlow> _humanoid;
    engine::RoutineHandle _waiting;
};
