#pragma once

#include "game/humanoids/CharacterPrefab.h"
#include "game/npc/chase/FollowTargetTransition.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

/// The real enemy starts its chase when the real hero is near and playing: its machine runs, so it has
/// left the menu and is not dead.
class FollowTargetTransitionInPrimaryFlow : public FollowTargetTransition {
public:
    using FollowTargetTransition::FollowTargetTransition;

    void Enable() override;

private:
    engine::Routine CustomUpdate();

    engine::Ref<CharacterPrefab> _character;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
