#pragma once

#include "game/foundation/State.h"

/// The real world while the player draws: entering it slows the Primary flow, which is what makes
/// every flow-aware object show its preview copy.
class SlowingPrimaryFlowState : public StateMachines::State {
    INK_OBJECT(SlowingPrimaryFlowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<SlowingPrimaryFlowState>& f);

protected:
    void OnActivated() override;

private:
    /// The Primary time scale while drawing, authored between 0 and 1.
    float _timeScale = 0.0f;
};
