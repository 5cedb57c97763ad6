/*
 * Decides, each time a finger is lifted from the drawing screen's input area, whether the hero's
 * path is long enough to be run. The need is set by the release and withdrawn by a clear of the
 * path, so the last of the two events counts.
 */
#include "game/ui/level/ViewPathFollowTransition.h"

#include "game/foundation/ListExtension.h"
#include "game/hero/CharacterPathDrawState.h"

namespace {
using StateMachines::Humanoids::Character::State::PathDraw::CharacterPathDrawState;
}

void ViewPathFollowTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    const CharacterPrefab* hero = _container->Character();
    // Without a hero, _points stays null and only the touch is listened to.
    _points = hero ? hero->PointContainer() : nullptr;
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Subscribe(this, &ViewPathFollowTransition::OnClearContainer);
    _drawingScreen->InputRange()->TouchUp.Subscribe(this, &ViewPathFollowTransition::OnTouchUp);
}

void ViewPathFollowTransition::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (DrawingScreen* screen = _drawingScreen.Get())
        if (UITouchArea* range = screen->InputRange())
            range->TouchUp.Unsubscribe(this, &ViewPathFollowTransition::OnTouchUp);
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Unsubscribe(this, &ViewPathFollowTransition::OnClearContainer);
    _points = nullptr;
}

void ViewPathFollowTransition::OnTouchUp(const glm::vec3&) {
    // Read from the container's present hero, not from _points, so a hero must exist when the
    // finger is lifted.
    const std::vector<glm::vec3>& points = _container->Character()->PointContainer()->Points();
    // The emptiness test comes first so that Distance is not given an empty list. A distance of
    // exactly BufferZone is still too short.
    if (!points.empty() && ListExtension::Distance(points) > CharacterPathDrawState::BufferZone)
        SetNeed(true);
}

void ViewPathFollowTransition::OnClearContainer() {
    SetNeed(false);
}

INK_REGISTER(ViewPathFollowTransition)

void ViewPathFollowTransition::Reflect(engine::FieldList<ViewPathFollowTransition>& f) {
    f.Add("_container", &ViewPathFollowTransition::_container, engine::Required)
        .Add("_drawingScreen", &ViewPathFollowTransition::_drawingScreen);
}
