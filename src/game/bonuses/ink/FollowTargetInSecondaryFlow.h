#pragma once

#include "game/bonuses/ink/FollowTarget.h"

namespace Bonuses::Ink::FollowTarget {

/// The preview bonus flies to the preview hero.
class FollowTargetInSecondaryFlow : public FollowTarget {
public:
    static constexpr const char* Character = "Character";
    static constexpr const char* Shadow = "Shadow";

    using FollowTarget::FollowTarget;

protected:
    const char* HeroLayer() const override { return Shadow; }
};

}  // namespace Bonuses::Ink::FollowTarget
