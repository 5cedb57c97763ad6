#include "game/hero/PathDrawStateInPrimaryFlow.h"

#include "game/foundation/ListExtension.h"
#include "game/hero/CharacterPathDrawState.h"
#include "game/hero/DrawingInput.h"
#include "game/level/INotPlaceDrawing.h"
#include "game/level/IPlaceDrawing.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

engine::Event<void()> PathDrawStateInPrimaryFlow::ResetDraw;

PathDrawStateInPrimaryFlow::PathDrawStateInPrimaryFlow(AssetProvider provider, CharacterPrefab& character,
                                                       engine::Camera& camera, DrawingScreen& drawingScreen)
    : _gameData(provider.UserGameData()), _character(&character), _container(character.PointContainer()),
      _drawingScreen(&drawingScreen), _camera(&camera), _provider(provider) {}

void PathDrawStateInPrimaryFlow::Enable() {
    if (PointsContainer* container = _container.Get())
        if (const ::Body* body = _character ? _character->Body() : nullptr)
            container->AddPoint(body->GetTransform().Position());
    DrawingInput::Subscribe(_drawingScreen.Get(), this, &PathDrawStateInPrimaryFlow::OnTouch,
                            &PathDrawStateInPrimaryFlow::OnTouchUp);
}

void PathDrawStateInPrimaryFlow::Disable() {
    DrawingInput::Unsubscribe(_drawingScreen.Get(), this, &PathDrawStateInPrimaryFlow::OnTouch,
                              &PathDrawStateInPrimaryFlow::OnTouchUp);
}

void PathDrawStateInPrimaryFlow::OnTouch(const glm::vec3& touch) {
    Draw(touch);
}

void PathDrawStateInPrimaryFlow::Draw(const glm::vec3& touch) {
    if (DrawingInput::InkSpent(_drawingScreen.Get())) return;
    ReleaseRay(touch);
}

void PathDrawStateInPrimaryFlow::ReleaseRay(const glm::vec3& touch) {
    if (DrawingInput::Cast(_camera.Get(), touch, static_cast<float>(_distanceRay), _ray, _raycastHit))
        OnHit(_raycastHit);
}

void PathDrawStateInPrimaryFlow::OnHit(const engine::RaycastHit& hit) {
    PointsContainer* container = _container.Get();
    const engine::Collider* collider = hit.collider.Get();
    if (!container || !collider) return;
    const engine::GameObject& touched = collider->GetGameObject();
    if (touched.GetComponent<Environment::Level::INotPlaceDrawing>()) {
        container->Clear();
        ResetDraw.Raise();
        Disable();
    }
    if (touched.GetComponent<Environment::Level::IPlaceDrawing>()) container->AddPoint(hit.point);
}

void PathDrawStateInPrimaryFlow::OnTouchUp(const glm::vec3& touch) {
    PointsContainer* container = _container.Get();
    if (!container) return;
    if (ListExtension::Distance(container->Points()) < CharacterPathDrawState::BufferZone) {
        container->Clear();
        Disable();
        return;
    }
    Draw(touch);
}

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
