#pragma once

#include "game/humanoids/NPCPrefab.h"
#include "game/npc/patrol/PathFollowParameters.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

/// What the patrol transition does in one flow: every 0.3 s of game time it tells, through
/// ChangeValueTransition, whether its hero is strictly farther than the parameters' maximum distance.
/// Once it has said yes it stops looking until it is enabled again.
class PathFollowTransition {
public:
    PathFollowTransition(NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters)
        : _npc(&npc), _parameters(&parameters) {}
    virtual ~PathFollowTransition() = default;
    PathFollowTransition(const PathFollowTransition&) = delete;
    PathFollowTransition& operator=(const PathFollowTransition&) = delete;

    /// The new Need of the owning transition.
    engine::Event<void(bool)> ChangeValueTransition;

    /// Says no, then starts looking; the first look is made at once.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    static constexpr float _timeUpdate = 0.3f;

    /// Whether the body stands strictly farther from `target` than the maximum distance.
    bool FarFrom(const glm::vec3& target) const;

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<StateMachines::NPC::Parameters::PathFollowParameters> _parameters;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
