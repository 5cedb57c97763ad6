#pragma once

#include "game/npc/chase/FollowTarget.h"
#include "game/path/PointsContainer.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

/// A preview copy does not chase the preview hero: it runs toward the last point the player drew
/// (the real hero's place until one is drawn), for as long as the preview hero needs to walk the
/// path drawn so far, in the Secondary flow's time.
class FollowTargetInSecondaryFlow : public FollowTarget {
public:
    FollowTargetInSecondaryFlow(NPCPrefab& npc, engine::NavMeshAgent& agent, const float& speedMovement,
                                const float& speedRotation, const float& minDistanceToTarget);
    ~FollowTargetInSecondaryFlow() override;

    void Enable() override;
    void Disable() override;
    void Follow() override;

private:
    void OnAddingPoint(const glm::vec3& point);
    void EnableAgent() const { SwitchAgent(true); }
    void DisableAgent() const { SwitchAgent(false); }

    engine::Ref<PointsContainer> _container;
    glm::vec3 _targetPoint{0.0f};
    float _time = 0.0f;
};

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
