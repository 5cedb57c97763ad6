#pragma once

#include "game/foundation/State.h"

/// The engine clock while the player draws: entering it slows the Main flow.
class SlowMotionInDrawingState : public StateMachines::State {
    INK_OBJECT(SlowMotionInDrawingState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<SlowMotionInDrawingState>& f);

protected:
    void OnActivated() override;

private:
    /// The Main time scale while drawing.
    float _degreeDeceleration = 0.0f;
};
