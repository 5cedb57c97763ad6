#pragma once

#include "platform/core/Event.h"

namespace engine {
class Collider;
}

namespace Bonuses {
class Bonus;
}

namespace Bonuses::Ink {

/// What a touch of a bonus's pickup trigger does in one flow.
class BonusBody {
public:
    /// The touch counted as a pickup.
    engine::Event<void()> TriggerWorked;

    virtual ~BonusBody() = default;

    /// `collider` entered the pickup trigger of `bonus`.
    virtual void Trigger(const Bonus& bonus, const engine::Collider& collider) = 0;

protected:
    /// The hero's body object, through the collider that touched: its solid body only, since the
    /// attack volume it also carries would make one touch count twice.
    static bool IsHeroBody(const engine::Collider& collider);
};

}  // namespace Bonuses::Ink
