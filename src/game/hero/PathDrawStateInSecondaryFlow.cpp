/*
 * Puts the preview hero's body on the touched ground point, turns it part of the way there and
 * switches its run animation on. Hits arrive from the base class through OnHit, which filters out
 * surfaces that are not drawable and checks the body before handing the point to Movement and
 * Rotation. No point is added to a path here.
 */
#include "game/hero/PathDrawStateInSecondaryFlow.h"

#include "game/foundation/AnimationCurveExtension.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/hero/CharacterPathFollowState.h"
#include "game/level/IPlaceDrawing.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

PathDrawStateInSecondaryFlow::PathDrawStateInSecondaryFlow(AssetProvider provider, CharacterPrefab& character,
                                                           engine::Camera& camera,
                                                           DrawingScreen& drawingScreen)
    : PathDrawStrategy(provider, character, camera, drawingScreen),
      _speedCurve(AnimationCurveExtension::GetLinerCurve()) {}

void PathDrawStateInSecondaryFlow::OnHit(const engine::RaycastHit& hit) {
    const engine::Collider* collider = hit.collider.Get();
    if (!collider || !collider->GetGameObject().GetComponent<Environment::Level::IPlaceDrawing>()) return;
    const ::Body* body = _character ? _character->Body() : nullptr;
    // The only check for both helpers below: Movement and Rotation dereference the body and its
    // rigid body directly, so they must not be called before it has passed.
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
    // Height is left out of the direction, so a slope or step never tilts the preview. From (1, 0,
    // 1) to a touch at (4, 2, 5) the direction is (3, 0, 4).
    const glm::quat target = engine::Transform::LookRotation(
        {point.x - position.x, 0.0f, point.z - position.z}, {0.0f, 1.0f, 0.0f});
    // The share of the turn the running hero would cover in one step of the preview world.
    const float fraction = _speedCurve.Evaluate(PathFollow::CharacterPathFollowState::SpeedMovement() *
                                                PhysicalEnvironment::SecodaryFlow().FixedDeltaTime);
    // The fraction does not depend on how far there is to turn, so a single hit need not finish
    // the turn and later hits carry it on. With a speed of 5 and a step of 0.02 the curve is read
    // at 0.1.
    rigidbody.MoveRotation(QuaternionExtension::Nlerp(rigidbody.Rotation(), target, fraction));
}

}  // namespace StateMachines::Humanoids::Character::State::PathDraw
