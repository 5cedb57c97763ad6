#pragma once

#include "game/bonuses/ink/FollowTarget.h"

namespace Bonuses::Ink::FollowTarget {

/// The preview bonus flies to the preview hero.
class FollowTargetInSecondaryFlow : public FollowTarget {
public:
    static constexpr const char* Character = "Character";
    static constexpr const char* Shadow = "Shadow";

    using FollowTarget::FollowTarget;

    void Enable() override;
    void Disable() override;

private:
    void OnAreaEnter(engine::Collider& collider);
};

}  // namespace Bonuses::Ink::FollowTarget
