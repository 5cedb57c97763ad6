/*
 * Moves an enemy's body one physics step along its patrol and switches its running animation. Each
 * flow's Follow calls Walk with its own interpolation and flow, and a false return tells it to
 * reverse the path and set the time back to 0. Progress lives in the parameters, so it outlasts
 * Disable.
 */
#include "game/npc/patrol/PathFollowState.h"

#include <algorithm>

#include "game/foundation/QuaternionExtension.h"
#include "platform/anim/Animator.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

PathFollowState::PathFollowState(NPCPrefab& npc,
                                 StateMachines::NPC::Parameters::PathFollowParameters& parameters,
                                 PathContainer& container)
    : _npc(&npc), _parameters(&parameters), _container(&container) {}

void PathFollowState::Enable() {
    SetRun(true);
}

void PathFollowState::Disable() {
    SetRun(false);
}

void PathFollowState::SetRun(bool run) const {
    const NPCPrefab* npc = _npc.Get();
    if (::Body* body = npc ? npc->Body() : nullptr)
        if (engine::Animator* animator = body->Animator()) animator->SetBool("Run", run);
}

bool PathFollowState::Walk(PathInterpolationCastom& interpolation, const Flow& flow) {
    auto* parameters = _parameters.Get();
    const NPCPrefab* npc = _npc.Get();
    ::Body* body = npc ? npc->Body() : nullptr;
    engine::Rigidbody* rigidbody = body ? body->Rigidbody() : nullptr;
    // True means no turn is due, so a missing body leaves path and time untouched.
    if (!parameters || !rigidbody) return true;
    // At speed 0.1 and a step of 0.02 the time grows by 0.002, about 500 steps per path. The clamp
    // makes the end exactly 1, which the equality test below relies on.
    parameters->SetTime(
        std::clamp(parameters->Time() + parameters->SpeedMovement() * flow.FixedDeltaTime, 0.0f, 1.0f));
    if (parameters->Time() == 1.0f) return false;
    // A path of no points has nowhere to put the enemy: it stands (the bad data was reported).
    if (interpolation.Path().empty()) return true;

    const float time = parameters->Time();
    const glm::vec3 point = interpolation.GetPosition(time);
    // The path's own heights are ignored: the body keeps to the floor it stands on.
    rigidbody->MovePosition({point.x, rigidbody->Position().y, point.z});
    // A share of the turn still left, so the turn slows as it nears its goal: rotation speed 5,
    // scale 1 and step 0.02 give 0.1.
    const float fraction = parameters->SpeedRotation() * flow.TimeScale * flow.FixedDeltaTime;
    rigidbody->MoveRotation(
        QuaternionExtension::Nlerp(rigidbody->Rotation(), interpolation.GetRotation(time), fraction));
    return true;
}

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
