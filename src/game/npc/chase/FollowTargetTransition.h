#pragma once

#include "game/npc/HeroDistanceTransition.h"
#include "game/npc/chase/FollowTargetParameters.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

/// What the chase transition does in one flow: it fires once its hero is at most the parameters'
/// maximum distance away.
class FollowTargetTransition : public HeroDistanceTransition {
public:
    FollowTargetTransition(NPCPrefab& npc, FollowTargetParameters& parameters)
        : HeroDistanceTransition(npc), _parameters(&parameters) {}

protected:
    bool Fires(const glm::vec3& hero) const override;

    engine::Ref<FollowTargetParameters> _parameters;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
