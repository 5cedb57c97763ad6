/*
 * Carries touches from the drawing window to the derived class and switches between two sets of
 * subscriptions. During a stroke, moves and releases are heard, and each touch passes the ink
 * check and the ray cast before it reaches OnHit. After a failed stroke only a finger down on the
 * start area is heard, and that brings the first set back.
 */
#include "game/hero/PathDrawStrategy.h"

#include "game/foundation/ListExtension.h"
#include "game/hero/CharacterPathDrawState.h"
#include "game/hero/DrawingInput.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

PathDrawStrategy::PathDrawStrategy(AssetProvider provider, CharacterPrefab& character, engine::Camera& camera,
                                   DrawingScreen& drawingScreen)
    : _gameData(provider.UserGameData()), _character(&character), _container(character.PointContainer()),
      _drawingScreen(&drawingScreen), _camera(&camera), _provider(provider) {}

void PathDrawStrategy::Enable() {
    DrawingInput::Subscribe(_drawingScreen.Get(), this, &PathDrawStrategy::OnTouch,
                            &PathDrawStrategy::OnTouchUp);
}

void PathDrawStrategy::Disable() {
    DrawingInput::Unsubscribe(_drawingScreen.Get(), this, &PathDrawStrategy::OnTouch,
                              &PathDrawStrategy::OnTouchUp);
    // Also removes the handler EndStroke may have left, so a state left between two strokes does
    // not start drawing at the next touch.
    if (DrawingScreen* screen = _drawingScreen.Get())
        if (UITouchArea* range = screen->InputRange())
            range->TouchDown.Unsubscribe(this, &PathDrawStrategy::OnTouchDown);
}

void PathDrawStrategy::EndStroke() {
    // Disabling first keeps the finger-down handler from being subscribed twice when strokes fail
    // in a row.
    Disable();
    if (DrawingScreen* screen = _drawingScreen.Get())
        if (UITouchArea* range = screen->InputRange())
            range->TouchDown.Subscribe(this, &PathDrawStrategy::OnTouchDown);
}

void PathDrawStrategy::OnTouchDown(const glm::vec3&) {
    // Disable takes this finger-down handler away again. Enable is virtual, so the derived class
    // prepares its new stroke as on entering the state.
    Disable();
    Enable();
}

void PathDrawStrategy::OnTouch(const glm::vec3& touch) {
    Draw(touch);
}

void PathDrawStrategy::Draw(const glm::vec3& touch) {
    if (DrawingInput::InkSpent(_drawingScreen.Get())) return;
    ReleaseRay(touch);
}

void PathDrawStrategy::ReleaseRay(const glm::vec3& touch) {
    if (DrawingInput::Cast(_camera.Get(), touch, static_cast<float>(_distanceRay), _ray, _raycastHit))
        OnHit(_raycastHit);
}

void PathDrawStrategy::OnTouchUp(const glm::vec3& touch) {
    PointsContainer* container = _container.Get();
    if (!container) return;
    // The length is taken before the release point is added, so that point cannot save a short
    // path. If the limit were 1, a path of 0.9 would be dropped even when the release point lay
    // 0.5 further on; a path of exactly 1 is kept.
    if (ListExtension::Distance(container->Points()) < CharacterPathDrawState::BufferZone) {
        container->Clear();
        EndStroke();
        OnDropped();
        return;
    }
    Draw(touch);
}

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
