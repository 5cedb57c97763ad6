/*
 * Moves an enemy's navigation agent and turns its rigidbody for the per-flow chase strategies.
 * Movement and Rotation scale one step by the flow the caller passes in, while OnChangeFlow resets
 * the stored speeds whenever the enemy's own flow changes. Without an agent or a rigidbody the
 * matching step is skipped; without a body the position reads as the origin.
 */
#include "game/npc/chase/FollowTarget.h"

#include "game/foundation/AnimationCurveExtension.h"
#include "game/foundation/QuaternionExtension.h"
#include "game/foundation/VectorExtension.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

FollowTarget::FollowTarget(NPCPrefab& npc, engine::NavMeshAgent& agent, const float& speedMovement,
                           const float& speedRotation, const float& minDistanceToTarget)
    : _npc(&npc), _agent(&agent), _speedMovement(speedMovement), _speedRotation(speedRotation),
      _minDistanceToTarget(minDistanceToTarget), _flow(npc.PhysicalFlow()) {
    // The whole-number range leaves out its upper bound, hence 1 or 2. The speed passed in is used
    // only until the first flow change.
    SpeedMovement = static_cast<float>(engine::Random::Range(1, 3));
    SpeedRotation = speedRotation;
    _speedCurve = AnimationCurveExtension::GetLinerCurve();
    // For as long as the strategy lives, which is as long as the enemy.
    PhysicalEnvironment::GetChangeEventFlow(_flow).Subscribe(this, &FollowTarget::OnChangeFlow);
}

FollowTarget::~FollowTarget() {
    // Must name the same flow as the constructor did, which is why _flow is stored and not asked
    // of the enemy again.
    PhysicalEnvironment::GetChangeEventFlow(_flow).Unsubscribe(this, &FollowTarget::OnChangeFlow);
}

// Starts from the fixed bases, not from the current speeds, so changes do not pile up: a base of 2
// gives 1 at scale 0.5 and 2 again at scale 1.
void FollowTarget::OnChangeFlow(const Flow& flow) {
    _speedMovement = SpeedMovement * flow.TimeScale;
    _speedRotation = SpeedRotation * flow.TimeScale;
}

engine::Rigidbody* FollowTarget::BodyRigidbody() const {
    const NPCPrefab* npc = _npc.Get();
    const ::Body* body = npc ? npc->Body() : nullptr;
    return body ? body->Rigidbody() : nullptr;
}

glm::vec3 FollowTarget::BodyPosition() const {
    const NPCPrefab* npc = _npc.Get();
    const ::Body* body = npc ? npc->Body() : nullptr;
    return body ? body->GetTransform().Position() : glm::vec3(0.0f);
}

void FollowTarget::SetRun(bool run) const {
    const NPCPrefab* npc = _npc.Get();
    if (::Body* body = npc ? npc->Body() : nullptr)
        if (engine::Animator* animator = body->Animator()) animator->SetBool("Run", run);
}

void FollowTarget::SwitchAgent(bool on) const {
    if (engine::NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(on);
}

void FollowTarget::Movement(const glm::vec3& target, const Flow& flow) {
    engine::NavMeshAgent* agent = _agent.Get();
    if (!agent) return;
    const glm::vec3 position = BodyPosition();
    if (VectorExtension::Distance(target, position) > _minDistanceToTarget) {
        // With a base of 2 and a flow changed to scale 0.5, the stored speed is 1 and the agent
        // gets 0.5.
        agent->SetSpeed(_speedMovement * flow.TimeScale);
        agent->SetDestination(target);
    } else {
        agent->SetSpeed(0.0f);
        // Zero speed alone would leave the old goal set, so the enemy's own place replaces it.
        agent->SetDestination(position);
    }
}

void FollowTarget::Rotation(const glm::vec3& target, const Flow& flow) {
    engine::Rigidbody* rigidbody = BodyRigidbody();
    if (!rigidbody) return;
    const glm::vec3 position = BodyPosition();
    // Height is dropped so that a target above or below does not tilt the body.
    const glm::vec3 direction(target.x - position.x, 0.0f, target.z - position.z);
    // Standing on the target there is no way to face; the body keeps its facing.
    if (direction.x == 0.0f && direction.z == 0.0f) return;
    const glm::quat goal = engine::Transform::LookRotation(direction, glm::vec3(0.0f, 1.0f, 0.0f));
    // The curve receives speed times step: a speed of 5 and a step of 0.02 evaluate it at 0.1, and
    // its value there is the share of the turn made in this step.
    const float factor = _speedCurve.Evaluate(_speedRotation * flow.FixedDeltaTime);
    rigidbody->MoveRotation(QuaternionExtension::Nlerp(rigidbody->Rotation(), goal, factor));
}

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
