#include "game/flows/SlowingSecondaryFlowTransition.h"

void SlowingSecondaryFlowTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    _drawingScreen->InputRange()->TouchDown.Subscribe(this, &SlowingSecondaryFlowTransition::OnTouchDown);
}

void SlowingSecondaryFlowTransition::OnDeactivated() {
    // The interface may already be gone when the main scene is unloaded.
    if (DrawingScreen* screen = _drawingScreen.Get())
        screen->InputRange()->TouchDown.Unsubscribe(this, &SlowingSecondaryFlowTransition::OnTouchDown);
}

void SlowingSecondaryFlowTransition::OnTouchDown(const glm::vec3&) {
    SetNeed(true);
}

INK_REGISTER(SlowingSecondaryFlowTransition)
