#pragma once

#include "game/bonuses/ink/FollowTarget.h"

namespace Bonuses::Ink::FollowTarget {

/// The real bonus flies to the real hero.
class FollowTargetInPrimaryFlow : public FollowTarget {
public:
    static constexpr const char* Character = "Character";

    using FollowTarget::FollowTarget;

    void Enable() override;
    void Disable() override;

private:
    void OnAreaEnter(engine::Collider& collider);
};

}  // namespace Bonuses::Ink::FollowTarget
