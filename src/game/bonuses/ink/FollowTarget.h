#pragma once

#include "game/foundation/Area.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

namespace Bonuses::Ink {
class InkBody;
}

namespace Bonuses::Ink::FollowTarget {

/// How a bonus flies to the hero once the hero comes near, in one flow.
class FollowTarget {
public:
    FollowTarget(InkBody& body, Environment::Area& area, engine::Animator* animator,
                 engine::AnimationCurve curve, float speed);
    virtual ~FollowTarget() = default;

    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    /// `collider` is the solid body of a hero on the layer `layer`: the hero itself, not its attack
    /// volume, which would start a second flight.
    static bool IsHeroOnLayer(const engine::Collider& collider, const char* layer);
    /// Stops the idle animation where it is and flies the bonus to `target`.
    void StartFollowing(engine::Transform& target);

    engine::Ref<InkBody> _body;
    engine::Ref<Environment::Area> _area;
    engine::Ref<engine::Animator> _animator;
    engine::AnimationCurve _curve;
    float _speed;
};

}  // namespace Bonuses::Ink::FollowTarget
