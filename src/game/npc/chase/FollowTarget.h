#pragma once

#include "game/foundation/PhysicalEnvironment.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

/// What the chase state does in one flow: run the enemy's navigation agent toward a point, stop short
/// of it, and turn the body toward it (the agent does not turn it).
///
/// The pace follows the enemy's flow: each change of that flow sets the chase speed to a base of 1 or
/// 2 (drawn once) times the flow's time scale, and every step gives the agent that speed times the
/// time scale again. The agent steps in engine time and adds no slowing of its own.
class FollowTarget {
public:
    FollowTarget(NPCPrefab& npc, engine::NavMeshAgent& agent, const float& speedMovement,
                 const float& speedRotation, const float& minDistanceToTarget);
    virtual ~FollowTarget();
    FollowTarget(const FollowTarget&) = delete;
    FollowTarget& operator=(const FollowTarget&) = delete;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
    /// One physics step of the chase.
    virtual void Follow() = 0;

protected:
    using Flow = Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow;

    engine::Rigidbody* BodyRigidbody() const;
    glm::vec3 BodyPosition() const;
    void SetRun(bool run) const;
    void SwitchAgent(bool on) const;
    /// Runs the agent to `target` in `flow`, or stops it where it stands within the minimum distance.
    void Movement(const glm::vec3& target, const Flow& flow);
    /// Turns the body toward `target` by the curve of the turning step in `flow`.
    void Rotation(const glm::vec3& target, const Flow& flow);

    engine::Ref<NPCPrefab> _npc;
    engine::AnimationCurve _speedCurve;
    engine::Ref<engine::NavMeshAgent> _agent;
    float _speedMovement = 0.0f;
    float _speedRotation = 0.0f;
    float _minDistanceToTarget = 0.0f;

private:
    void OnChangeFlow(const Flow& flow);

    float SpeedMovement = 0.0f;
    float SpeedRotation = 0.0f;
    PhysicalEnvironment::PhysicalFlow _flow;
};

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
