#pragma once

#include "game/foundation/Area.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"

namespace Bonuses::Ink {
class InkBody;
}

namespace Bonuses::Ink::FollowTarget {

/// How a bonus flies to the hero once the hero comes near, in one flow: the variants differ only in
/// which hero, told by its layer.
class FollowTarget {
public:
    FollowTarget(InkBody& body, Environment::Area& area, engine::Animator* animator,
                 engine::AnimationCurve curve, float speed);
    virtual ~FollowTarget() = default;

    /// Starts waiting for the hero to enter the area.
    void Enable();
    /// Stops waiting; a flight already under way goes on.
    void Disable();

protected:
    /// The layer of the hero this variant flies to (the real one or the preview one).
    virtual const char* HeroLayer() const = 0;

private:
    /// `collider` is the solid body of a hero on the layer `layer`: the hero itself, not its attack
    /// volume, which would start a second flight.
    static bool IsHeroOnLayer(const engine::Collider& collider, const char* layer);
    void OnAreaEnter(engine::Collider& collider);
    /// Stops the idle animation where it is and flies the bonus to `target`.
    void StartFollowing(engine::Transform& target);

    engine::Ref<InkBody> _body;
    engine::Ref<Environment::Area> _area;
    engine::Ref<engine::Animator> _animator;
    engine::AnimationCurve _curve;
    float _speed;
};

}  // namespace Bonuses::Ink::FollowTarget
