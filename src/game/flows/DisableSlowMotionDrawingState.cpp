#include "game/flows/DisableSlowMotionDrawingState.h"

void DisableSlowMotionDrawingState::OnActivated() {
    _slowMotion->SetSlowing(1.0f);
}

INK_REGISTER(DisableSlowMotionDrawingState)
