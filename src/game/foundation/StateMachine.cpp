#include "game/foundation/StateMachine.h"

#include "game/foundation/State.h"
#include "game/foundation/Transition.h"

void StateMachine::Reflect(engine::FieldList<StateMachine>& f) {
    f.Add("_firstState", &StateMachine::_firstState, engine::Required)
        // Copied so that a copy of a running machine carries on in the source's current state.
        .Add("_nowState", &StateMachine::_nowState, engine::CopiedOnly);
}

void StateMachine::EnableStateMachine() {
    SetEnabled(true);
    _nowState = _firstState->Enable();
}

void StateMachine::DisableStateMachine() {
    if (StateMachines::State* now = _nowState.Get()) now->Disable();
    _nowState = nullptr;
    SetEnabled(false);
}

void StateMachine::CheckTransitions() {
    // The list is read afresh each round: a switch replaces the state, and a state's activation
    // code may replace its own list. Nothing is destroyed before the end of the frame, so the state
    // only needs reading again after a switch (whose code may also have stopped the machine).
    StateMachines::State* now = _nowState.Get();
    for (size_t i = 0; now && i < now->Transition().size(); ++i) {
        StateMachines::Transition* transition = now->Transition()[i].Get();
        if (!transition || !transition->Need()) continue;
        StateMachines::State* target = transition->TargetState();
        // A transition whose target is gone can't move the machine; leaving the current state for
        // nowhere would stop it for good.
        if (!target) continue;
        now->Disable();
        _nowState = target->Enable();
        now = _nowState.Get();
    }
}

void StateMachine::OnAfterFrame() {
    CheckTransitions();
}

INK_REGISTER(StateMachine)
