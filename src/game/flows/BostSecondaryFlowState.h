#pragma once

#include "game/foundation/State.h"

/// The secondary-flow machine at rest. Entering it writes the Primary flow, as the primary-flow
/// machine's restored state does, and leaves the Secondary flow where the preview last put it: the
/// preview is gone by then, and the next drawing writes the Secondary flow afresh.
class BostSecondaryFlowState : public StateMachines::State {
    INK_OBJECT(BostSecondaryFlowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<BostSecondaryFlowState>& f);

protected:
    void OnActivated() override;

private:
    /// The Primary time scale after drawing; both machines restore the same flow, so scene data gives
    /// them the same value.
    float _timeScale = 0.0f;
};
