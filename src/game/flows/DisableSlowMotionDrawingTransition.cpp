/*
 * While active, it listens for a release on both touch inputs of the drawing screen, and either
 * one sets the transition's Need.
 */
#include "game/flows/DisableSlowMotionDrawingTransition.h"

void DisableSlowMotionDrawingTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // The drawing screen must exist by now; only deactivation allows for its absence.
    _drawingScreen->InputRange()->TouchUp.Subscribe(this, &DisableSlowMotionDrawingTransition::OnTouchUp);
    _drawingScreen->InputScreen()->TouchUp.Subscribe(this, &DisableSlowMotionDrawingTransition::OnTouchUp);
}

void DisableSlowMotionDrawingTransition::OnDeactivated() {
    // The interface may already be gone when the main scene is unloaded.
    if (DrawingScreen* screen = _drawingScreen.Get()) {
        // Mirrors the two subscriptions made on activation, so a release no longer reaches an
        // inactive transition.
        screen->InputRange()->TouchUp.Unsubscribe(this, &DisableSlowMotionDrawingTransition::OnTouchUp);
        screen->InputScreen()->TouchUp.Unsubscribe(this, &DisableSlowMotionDrawingTransition::OnTouchUp);
    }
}

void DisableSlowMotionDrawingTransition::OnTouchUp(const glm::vec3&) {
    // The touch position is ignored.
    SetNeed(true);
}

INK_REGISTER(DisableSlowMotionDrawingTransition)

void DisableSlowMotionDrawingTransition::Reflect(engine::FieldList<DisableSlowMotionDrawingTransition>& f) {
    f.Add("_drawingScreen", &DisableSlowMotionDrawingTransition::_drawingScreen);
}
