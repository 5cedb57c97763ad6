#include "game/flows/SlowMotionInDrawingTransition.h"

void SlowMotionInDrawingTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    _drawingScreen->InputRange()->TouchDown.Subscribe(this, &SlowMotionInDrawingTransition::OnTouchDown);
}

void SlowMotionInDrawingTransition::OnDeactivated() {
    // The interface may already be gone when the main scene is unloaded.
    if (DrawingScreen* screen = _drawingScreen.Get())
        screen->InputRange()->TouchDown.Unsubscribe(this, &SlowMotionInDrawingTransition::OnTouchDown);
}

void SlowMotionInDrawingTransition::OnTouchDown(const glm::vec3&) {
    SetNeed(true);
}

INK_REGISTER(SlowMotionInDrawingTransition)
