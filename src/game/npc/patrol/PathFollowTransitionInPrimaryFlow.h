#pragma once

#include "game/npc/patrol/PathFollowTransition.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

/// The real enemy goes back to its patrol when the real hero's body is out of its reach.
class PathFollowTransitionInPrimaryFlow : public PathFollowTransition {
public:
    using PathFollowTransition::PathFollowTransition;

    void Enable() override;

private:
    engine::Routine CustomUpdate();

    engine::Ref<engine::Transform> _target;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
