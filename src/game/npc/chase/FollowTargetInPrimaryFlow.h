#pragma once

#include "game/npc/chase/FollowTarget.h"
#include "platform/core/Transform.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

/// The real enemy chases the real hero's body, taken on the first chase and kept.
class FollowTargetInPrimaryFlow : public FollowTarget {
public:
    using FollowTarget::FollowTarget;

    void Enable() override;
    void Disable() override;
    void Follow() override;

private:
    void EnableAgent() const { SwitchAgent(true); }
    void DisableAgent() const { SwitchAgent(false); }
    void InitilalizeTarget();

    engine::Ref<engine::Transform> _target;
};

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
