#pragma once

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/Body.h"
#include "game/npc/patrol/PathFollowTransition.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

/// A preview copy goes back to its patrol when the preview hero's body is out of its reach.
class PathFollowTransitionInSecondaryFlow : public PathFollowTransition {
public:
    PathFollowTransitionInSecondaryFlow(NPCPrefab& npc,
                                        StateMachines::NPC::Parameters::PathFollowParameters& parameters);

    void Enable() override;

private:
    engine::Ref<ShadowContainer> _container;
    engine::Ref<::Body> _target;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
