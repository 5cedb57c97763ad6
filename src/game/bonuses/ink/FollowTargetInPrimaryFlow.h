#pragma once

#include "game/bonuses/ink/FollowTarget.h"

namespace Bonuses::Ink::FollowTarget {

/// The real bonus flies to the real hero.
class FollowTargetInPrimaryFlow : public FollowTarget {
public:
    static constexpr const char* Character = "Character";

    using FollowTarget::FollowTarget;

protected:
    const char* HeroLayer() const override { return Character; }
};

}  // namespace Bonuses::Ink::FollowTarget
