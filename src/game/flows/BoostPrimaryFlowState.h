#pragma once

#include "game/foundation/State.h"

/// The real world when nobody draws: entering it gives the Primary flow its normal pace back. Only a
/// scale of 1 ends the preview, so scene data sets 1 here.
class BoostPrimaryFlowState : public StateMachines::State {
    INK_OBJECT(BoostPrimaryFlowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<BoostPrimaryFlowState>& f);

protected:
    void OnActivated() override;

private:
    /// The Primary time scale after drawing, authored between 0 and 1.
    float _timeScale = 0.0f;
};
