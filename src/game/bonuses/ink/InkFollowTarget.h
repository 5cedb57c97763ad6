/*
 * Keeps the references and motion settings an attraction needs, together with the single follower
 * OnCreated builds from them.
 */
#pragma once

#include <memory>

#include "game/bonuses/ink/FollowTarget.h"
#include "game/bonuses/ink/InkBody.h"
#include "game/bonuses/ink/InkPrefab.h"
#include "game/foundation/Area.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Bonuses::Ink::FollowTarget {

/// Draws the bonus to the hero of its own flow once that hero enters the attraction volume.
class InkFollowTarget : public engine::Component {
    INK_OBJECT(InkFollowTarget, engine::Component)

public:
    static void Reflect(engine::FieldList<InkFollowTarget>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    std::unique_ptr<FollowTarget> RegisterFollowTarget();

    engine::Ref<InkPrefab> _ink;
    engine::Ref<InkBody> _body;
    // Its game object is moved to the Shadow layer for a Secondary bonus. If it, the ink or the
    // body is unset, no follower is made.
    engine::Ref<Environment::Area> _area;
    engine::Ref<engine::Animator> _animator;
    engine::AnimationCurve _curve;
    float _speed = 1.0f;
    // Owned here; stays null for a flow other than Primary or Secondary, so the hooks test it
    // first.
    std::unique_ptr<FollowTarget> _follow;
};

}  // namespace Bonuses::Ink::FollowTarget
