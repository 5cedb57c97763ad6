/*
 * Carries the settings of a WaitingState: it reads the wait length when its routine starts and
 * switches to the stored transitions when the time has run out.
 */
#pragma once

#include <vector>

#include "game/foundation/ISavingParameters.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace StateMachines {
class Transition;
}

/// How long a WaitingState waits and which transitions it switches to afterwards.
class WaitingParameters : public engine::Component, public Interface::ISavingParameters {
    INK_OBJECT(WaitingParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<WaitingParameters>& f);

    /// Seconds of flow time.
    float WaitingTime() const { return _waitingTime; }

    const std::vector<engine::Ref<StateMachines::Transition>>& Transitions() const { return _transitions; }
    void SetTransitions(const std::vector<engine::Ref<StateMachines::Transition>>& transitions) {
        _transitions = transitions;
    }

    void SetRandomParameters() override {}
    // WaitingState fills an empty list only in its OnCreated, so a state that already exists takes
    // over the empty list at the end of its next wait.
    void Reset() override { _transitions.clear(); }

private:
    float _waitingTime = 0.0f;
    std::vector<engine::Ref<StateMachines::Transition>> _transitions;
};
