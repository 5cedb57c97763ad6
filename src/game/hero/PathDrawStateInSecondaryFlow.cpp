#include "game/hero/PathDrawStateInSecondaryFlow.h"

#include "game/flows/PhysicalEnvironment.h"
#include "game/foundation/AnimationCurveExtension.h"
#include "game/foundation/ListExtension.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/hero/CharacterPathDrawState.h"
#include "game/hero/CharacterPathFollowState.h"
#include "game/hero/DrawingInput.h"
#include "game/level/IPlaceDrawing.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

PathDrawStateInSecondaryFlow::PathDrawStateInSecondaryFlow(AssetProvider provider, CharacterPrefab& character,
                                                           engine::Camera& camera,
                                                           DrawingScreen& drawingScreen)
    : _gameData(provider.UserGameData()), _character(&character), _container(character.PointContainer()),
      _drawingScreen(&drawingScreen), _speedCurve(AnimationCurveExtension::GetLinerCurve()), _camera(&camera),
      _provider(provider) {}

void PathDrawStateInSecondaryFlow::Enable() {
    DrawingInput::Subscribe(_drawingScreen.Get(), this, &PathDrawStateInSecondaryFlow::OnTouch,
                            &PathDrawStateInSecondaryFlow::OnTouchUp);
}

void PathDrawStateInSecondaryFlow::Disable() {
    DrawingInput::Unsubscribe(_drawingScreen.Get(), this, &PathDrawStateInSecondaryFlow::OnTouch,
                              &PathDrawStateInSecondaryFlow::OnTouchUp);
}

void PathDrawStateInSecondaryFlow::OnTouch(const glm::vec3& touch) {
    Draw(touch);
}

void PathDrawStateInSecondaryFlow::Draw(const glm::vec3& touch) {
    if (DrawingInput::InkSpent(_drawingScreen.Get())) return;
    ReleaseRay(touch);
}

void PathDrawStateInSecondaryFlow::ReleaseRay(const glm::vec3& touch) {
    if (DrawingInput::Cast(_camera.Get(), touch, static_cast<float>(_distanceRay), _ray, _raycastHit))
        OnHit(_raycastHit);
}

void PathDrawStateInSecondaryFlow::OnHit(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    if (!collider || !collider->GetGameObject().GetComponent<Environment::Level::IPlaceDrawing>()) return;
    const ::Body* body = _character ? _character->Body() : nullptr;
    if (!body || !body->Rigidbody()) return;
    Movement(hit.point);
    Rotation(hit.point);
    if (engine::Animator* animator = body->Animator()) animator->SetBool("Run", true);
}

void PathDrawStateInSecondaryFlow::Movement(const glm::vec3& point) {
    _character->Body()->Rigidbody()->MovePosition(point);
}

void PathDrawStateInSecondaryFlow::Rotation(const glm::vec3& point) {
    engine::Rigidbody& rigidbody = *_character->Body()->Rigidbody();
    // The pose before this touch's move is applied: the preview turns from where it stood.
    const glm::vec3 position = rigidbody.Position();
    const glm::quat target = engine::Transform::LookRotation(
        {point.x - position.x, 0.0f, point.z - position.z}, {0.0f, 1.0f, 0.0f});
    // The share of the turn the running hero would cover in one step of the preview world.
    const float fraction = _speedCurve.Evaluate(PathFollow::CharacterPathFollowState::SpeedMovement() *
                                                PhysicalEnvironment::SecodaryFlow().FixedDeltaTime);
    rigidbody.MoveRotation(QuaternionExtension::Nlerp(rigidbody.Rotation(), target, fraction));
}

void PathDrawStateInSecondaryFlow::OnTouchUp(const glm::vec3& touch) {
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
