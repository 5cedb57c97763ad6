#pragma once

#include "game/npc/HeroDistanceTransition.h"
#include "game/npc/patrol/PathFollowParameters.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

/// What the patrol transition does in one flow: it fires once its hero is strictly farther than the
/// parameters' maximum distance.
class PathFollowTransition : public HeroDistanceTransition {
public:
    PathFollowTransition(NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters)
        : HeroDistanceTransition(npc), _parameters(&parameters) {}

protected:
    bool Fires(const glm::vec3& hero) const override;

    engine::Ref<StateMachines::NPC::Parameters::PathFollowParameters> _parameters;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
