#pragma once

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/Body.h"
#include "game/npc/chase/FollowTargetTransition.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

/// A preview copy starts its chase when the preview hero's body is near.
class FollowTargetTransitionInSecondaryFlow : public FollowTargetTransition {
public:
    FollowTargetTransitionInSecondaryFlow(NPCPrefab& npc, FollowTargetParameters& parameters);

    void Enable() override;

private:
    engine::Ref<ShadowContainer> _container;
    engine::Ref<::Body> _target;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
