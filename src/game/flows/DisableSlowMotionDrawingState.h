#pragma once

#include "game/flows/SlowMotion.h"
#include "game/foundation/State.h"
#include "platform/core/Ref.h"

/// The engine clock when nobody draws: entering it puts the Main flow back to normal speed.
class DisableSlowMotionDrawingState : public StateMachines::State {
    INK_OBJECT(DisableSlowMotionDrawingState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<DisableSlowMotionDrawingState>& f);

protected:
    void OnActivated() override;

private:
    engine::Ref<SlowMotion> _slowMotion;
};
