#include "game/hero/PathFollowStateInPrimaryFlow.h"

#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/QuaternionExtension.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

void PathFollowStateInPrimaryFlow::Follow() {
    // A stopped flow (the pause) moves nothing: asking the body to stand where it already is, step
    // after step, only fights the physics that holds it on the floor.
    if (!(PhysicalEnvironment::PrimaryFlow().FixedDeltaTime > 0.0f)) return;
    // Taken before the advance, so the first step stands the hero on the start of its path.
    const float time = Progress();
    _time += _speedMovement * PhysicalEnvironment::PrimaryFlow().FixedDeltaTime;
    Movement(time);
    Rotation(time);
    Finish(time);
}

void PathFollowStateInPrimaryFlow::Movement(float time) {
    engine::Rigidbody* rigidbody = BodyRigidbody();
    if (!rigidbody) return;
    rigidbody->MovePosition(Interpolation.GetPosition(_speedCurve.Evaluate(time)));
}

void PathFollowStateInPrimaryFlow::Rotation(float time) {
    engine::Rigidbody* rigidbody = BodyRigidbody();
    if (!rigidbody) return;
    const glm::quat target = Interpolation.GetRotation(_speedCurve.Evaluate(time));
    const float fraction = _speedRotation * PhysicalEnvironment::PrimaryFlow().FixedDeltaTime;
    rigidbody->MoveRotation(QuaternionExtension::Nlerp(rigidbody->Rotation(), target, fraction));
}

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
