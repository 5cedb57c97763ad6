/*
 * Between activation and deactivation, a touch down on the screen's InputRange sets Need; a touch
 * heard only by InputScreen does not.
 */
#include "game/flows/DrawingStartTransition.h"

void DrawingStartTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // The screen is used unchecked, so it must exist before activation.
    _drawingScreen->InputRange()->TouchDown.Subscribe(this, &DrawingStartTransition::OnTouchDown);
}

void DrawingStartTransition::OnDeactivated() {
    // The interface may already be gone when the main scene is unloaded.
    if (DrawingScreen* screen = _drawingScreen.Get())
        screen->InputRange()->TouchDown.Unsubscribe(this, &DrawingStartTransition::OnTouchDown);
}

void DrawingStartTransition::OnTouchDown(const glm::vec3&) {
    // The position is not looked at.
    SetNeed(true);
}

INK_REGISTER(DrawingStartTransition)

void DrawingStartTransition::Reflect(engine::FieldList<DrawingStartTransition>& f) {
    f.Add("_drawingScreen", &DrawingStartTransition::_drawingScreen);
}
