#include "game/flows/BoostPrimaryFlowTransition.h"

void BoostPrimaryFlowTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // Only a touch on a window opened while the level is still loading finds no hero; the finger's
    // release then ends the slowing alone.
    const CharacterPrefab* hero = _container->Character();
    _points = hero ? hero->PointContainer() : nullptr;
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Subscribe(this, &BoostPrimaryFlowTransition::OnClearContainer);
    _drawingScreen->InputRange()->TouchUp.Subscribe(this, &BoostPrimaryFlowTransition::OnTouchUp);
    _drawingScreen->InputScreen()->TouchUp.Subscribe(this, &BoostPrimaryFlowTransition::OnTouchUp);
}

void BoostPrimaryFlowTransition::OnDeactivated() {
    // The hero and the interface may already be gone when the main scene is unloaded.
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Unsubscribe(this, &BoostPrimaryFlowTransition::OnClearContainer);
    if (DrawingScreen* screen = _drawingScreen.Get()) {
        screen->InputRange()->TouchUp.Unsubscribe(this, &BoostPrimaryFlowTransition::OnTouchUp);
        screen->InputScreen()->TouchUp.Unsubscribe(this, &BoostPrimaryFlowTransition::OnTouchUp);
    }
}

void BoostPrimaryFlowTransition::OnClearContainer() {
    SetNeed(true);
}

void BoostPrimaryFlowTransition::OnTouchUp(const glm::vec3&) {
    SetNeed(true);
}

INK_REGISTER(BoostPrimaryFlowTransition)
