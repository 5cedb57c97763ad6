#include "game/flows/BostSecondaryFlowTransition.h"

void BostSecondaryFlowTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // Only a touch on a window opened while the level is still loading finds no hero; the finger's
    // release then ends the slowing alone.
    const CharacterPrefab* hero = _container->Character();
    _points = hero ? hero->PointContainer() : nullptr;
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Subscribe(this, &BostSecondaryFlowTransition::OnClearContainer);
    _drawingScreen->InputRange()->TouchUp.Subscribe(this, &BostSecondaryFlowTransition::OnTouchUp);
    _drawingScreen->InputScreen()->TouchUp.Subscribe(this, &BostSecondaryFlowTransition::OnTouchUp);
}

void BostSecondaryFlowTransition::OnDeactivated() {
    // The hero and the interface may already be gone when the main scene is unloaded.
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Unsubscribe(this, &BostSecondaryFlowTransition::OnClearContainer);
    if (DrawingScreen* screen = _drawingScreen.Get()) {
        screen->InputRange()->TouchUp.Unsubscribe(this, &BostSecondaryFlowTransition::OnTouchUp);
        screen->InputScreen()->TouchUp.Unsubscribe(this, &BostSecondaryFlowTransition::OnTouchUp);
    }
}

void BostSecondaryFlowTransition::OnClearContainer() {
    SetNeed(true);
}

void BostSecondaryFlowTransition::OnTouchUp(const glm::vec3&) {
    SetNeed(true);
}

INK_REGISTER(BostSecondaryFlowTransition)
