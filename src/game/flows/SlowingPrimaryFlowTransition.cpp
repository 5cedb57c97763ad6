#include "game/flows/SlowingPrimaryFlowTransition.h"

void SlowingPrimaryFlowTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    _drawingScreen->InputRange()->TouchDown.Subscribe(this, &SlowingPrimaryFlowTransition::OnTouchDown);
}

void SlowingPrimaryFlowTransition::OnDeactivated() {
    // The interface may already be gone when the main scene is unloaded.
    if (DrawingScreen* screen = _drawingScreen.Get())
        screen->InputRange()->TouchDown.Unsubscribe(this, &SlowingPrimaryFlowTransition::OnTouchDown);
}

void SlowingPrimaryFlowTransition::OnTouchDown(const glm::vec3&) {
    SetNeed(true);
}

INK_REGISTER(SlowingPrimaryFlowTransition)
