#pragma once

#include "game/humanoids/NPCPrefab.h"
#include "game/npc/chase/FollowTargetParameters.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

/// What the chase transition does in one flow: every 0.3 s of game time it tells, through
/// ChangeValueTransition, whether its hero is at most the parameters' maximum distance away. Once it
/// has said yes it stops looking until it is enabled again.
class FollowTargetTransition {
public:
    FollowTargetTransition(NPCPrefab& npc, FollowTargetParameters& parameters)
        : _npc(&npc), _parameters(&parameters) {}
    virtual ~FollowTargetTransition() = default;
    FollowTargetTransition(const FollowTargetTransition&) = delete;
    FollowTargetTransition& operator=(const FollowTargetTransition&) = delete;

    /// The new Need of the owning transition.
    engine::Event<void(bool)> ChangeValueTransition;

    /// Says no, then starts looking; the first look is made at once.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    static constexpr float _timeUpdate = 0.3f;

    /// Whether the body stands at most the maximum distance from `target`.
    bool Near(const glm::vec3& target) const;
    void StopLooking();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<FollowTargetParameters> _parameters;
    engine::RoutineHandle _update;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
