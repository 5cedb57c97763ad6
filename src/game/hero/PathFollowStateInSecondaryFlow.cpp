/*
 * Advances the preview's run by the secondary flow's fixed step. Position and heading are both
 * taken from the same progress value, and that value also decides whether the run is finished.
 */
#include "game/hero/PathFollowStateInSecondaryFlow.h"

#include <algorithm>

#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/QuaternionExtension.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

void PathFollowStateInSecondaryFlow::Follow() {
    // Read before the advance, so the first step aims at the start of the path. With a length of 1
    // and 0.5 covered per step, successive steps see 0, 0.5 and 1, and the third one finishes.
    const float time = Progress();
    _time += _speedMovement * PhysicalEnvironment::SecodaryFlow().FixedDeltaTime;
    Movement(time);
    Rotation(time);
    Finish(time);
}

void PathFollowStateInSecondaryFlow::Movement(float time) {
    engine::Rigidbody* rigidbody = BodyRigidbody();
    if (!rigidbody) return;
    const glm::vec3 target = Interpolation.GetPosition(_speedCurve.Evaluate(time));
    // Only part of the way each step: the preview trails its path point instead of standing on it.
    const glm::vec3 current = rigidbody->Position();
    // At speed 5 and a step of 0.02 the fraction is 0.1, so a body 2 units from its target moves
    // 0.2. The clamp keeps a large step from overshooting the target.
    const float fraction =
        std::clamp(_speedMovement * PhysicalEnvironment::SecodaryFlow().FixedDeltaTime, 0.0f, 1.0f);
    rigidbody->MovePosition(current + (target - current) * fraction);
}

void PathFollowStateInSecondaryFlow::Rotation(float time) {
    engine::Rigidbody* rigidbody = BodyRigidbody();
    if (!rigidbody) return;
    const glm::quat target = Interpolation.GetRotation(_speedCurve.Evaluate(time));
    const float fraction = _speedRotation * PhysicalEnvironment::SecodaryFlow().FixedDeltaTime;
    rigidbody->MoveRotation(QuaternionExtension::Nlerp(rigidbody->Rotation(), target, fraction));
}

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
