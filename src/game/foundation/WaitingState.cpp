#include "game/foundation/WaitingState.h"

#include <algorithm>

#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/Transition.h"
#include "game/foundation/WaitingParameters.h"
#include "platform/core/Time.h"

void WaitingState::Reflect(engine::FieldList<WaitingState>& f) {
    f.Add("_transitionsInWaiting", &WaitingState::_transitionsInWaiting)
        .Add("_parameters", &WaitingState::_parameters)
        .Add("_humanoid", &WaitingState::_humanoid, engine::Required);
}

StateMachines::State* WaitingState::Enable() {
    SetEnabled(true);
    return this;
}

void WaitingState::OnCreated() {
    // The configured list is where the state goes back to after each wait.
    if (_parameters->Transitions().empty()) _parameters->SetTransitions(Transition());
}

void WaitingState::OnActivated() {
    _waiting = StartRoutine(Waiting());
}

void WaitingState::OnDeactivated() {
    StopRoutine(_waiting);
    _waiting = {};
}

engine::Routine WaitingState::Waiting() {
    // Only the in-waiting set may be live during the wait. Normally nothing else is on here, but a
    // copy made after a wait arrives with the parameters' transitions switched on.
    for (const engine::Ref<StateMachines::Transition>& transition : Transition()) {
        const bool inWaiting = std::find(_transitionsInWaiting.begin(), _transitionsInWaiting.end(),
                                         transition) != _transitionsInWaiting.end();
        if (!inWaiting && transition) transition->SetEnabled(false);
    }
    SetTransition(_transitionsInWaiting);
    ActivationTransition(Transition(), true);

    float time = _parameters->WaitingTime();
    while (time > 0.0f) {
        time -= engine::Time::DeltaTime() * PhysicalEnvironment::GetFlow(_humanoid->PhysicalFlow()).TimeScale;
        co_await engine::NextFrame{};
    }

    ActivationTransition(Transition(), false);
    SetTransition(_parameters->Transitions());
    ActivationTransition(Transition(), true);
}

INK_REGISTER(WaitingState)
