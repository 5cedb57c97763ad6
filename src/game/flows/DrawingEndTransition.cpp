#include "game/flows/DrawingEndTransition.h"

void DrawingEndTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // Only a touch on a window opened while the level is still loading finds no hero; the finger's
    // release then ends the slowing alone.
    const CharacterPrefab* hero = _container->Character();
    _points = hero ? hero->PointContainer() : nullptr;
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Subscribe(this, &DrawingEndTransition::OnClearContainer);
    _drawingScreen->InputRange()->TouchUp.Subscribe(this, &DrawingEndTransition::OnTouchUp);
    _drawingScreen->InputScreen()->TouchUp.Subscribe(this, &DrawingEndTransition::OnTouchUp);
}

void DrawingEndTransition::OnDeactivated() {
    // The hero and the interface may already be gone when the main scene is unloaded.
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Unsubscribe(this, &DrawingEndTransition::OnClearContainer);
    if (DrawingScreen* screen = _drawingScreen.Get()) {
        screen->InputRange()->TouchUp.Unsubscribe(this, &DrawingEndTransition::OnTouchUp);
        screen->InputScreen()->TouchUp.Unsubscribe(this, &DrawingEndTransition::OnTouchUp);
    }
}

void DrawingEndTransition::OnClearContainer() {
    SetNeed(true);
}

void DrawingEndTransition::OnTouchUp(const glm::vec3&) {
    SetNeed(true);
}

INK_REGISTER(DrawingEndTransition)

void DrawingEndTransition::Reflect(engine::FieldList<DrawingEndTransition>& f) {
    f.Add("_container", &DrawingEndTransition::_container, engine::Required)
        .Add("_drawingScreen", &DrawingEndTransition::_drawingScreen);
}
