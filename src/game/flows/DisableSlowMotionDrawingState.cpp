/*
 * Entering the state hands SlowMotion a factor of 1, which writes the Main flow with the unscaled
 * default physics step.
 */
#include "game/flows/DisableSlowMotionDrawingState.h"

void DisableSlowMotionDrawingState::OnActivated() {
    _slowMotion->SetSlowing(1.0f);
}

INK_REGISTER(DisableSlowMotionDrawingState)

void DisableSlowMotionDrawingState::Reflect(engine::FieldList<DisableSlowMotionDrawingState>& f) {
    f.Add("_slowMotion", &DisableSlowMotionDrawingState::_slowMotion, engine::Required);
}
