/*
 * Builds one follower at creation, chosen by the ink's flow, and lets activation and deactivation
 * switch it on and off. Both kinds get the same body, area, animator, curve and speed, but look
 * for the hero on different layers. Without a follower the later calls do nothing.
 */
#include "game/bonuses/ink/InkFollowTarget.h"

#include "game/bonuses/ink/FollowTargetInPrimaryFlow.h"
#include "game/bonuses/ink/FollowTargetInSecondaryFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"

namespace Bonuses::Ink::FollowTarget {

void InkFollowTarget::OnCreated() {
    // Activation only enables what exists by then, so the follower has to be made here. The flow
    // is read this once and a later change is not noticed.
    _follow = RegisterFollowTarget();
}

std::unique_ptr<FollowTarget> InkFollowTarget::RegisterFollowTarget() {
    const InkPrefab* ink = _ink.Get();
    InkBody* body = _body.Get();
    Environment::Area* area = _area.Get();
    // Body and area are passed by reference and must resolve. The animator goes in as a pointer
    // and is not checked here.
    if (!ink || !body || !area) return nullptr;
    switch (ink->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<FollowTargetInPrimaryFlow>(*body, *area, _animator.Get(), _curve, _speed);
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        // The copying step moves only the copy's root into the preview world; its attraction volume
        // must be there too, or the preview hero would never meet it.
        area->GetGameObject().SetLayer(
            engine::World::Current().Settings().NameToLayer(FollowTargetInSecondaryFlow::Shadow));
        return std::make_unique<FollowTargetInSecondaryFlow>(*body, *area, _animator.Get(), _curve, _speed);
    default:
        return nullptr;
    }
}

void InkFollowTarget::OnActivated() {
    if (_follow) _follow->Enable();
}

void InkFollowTarget::OnDeactivated() {
    if (_follow) _follow->Disable();
}

}  // namespace Bonuses::Ink::FollowTarget

INK_REGISTER(Bonuses::Ink::FollowTarget::InkFollowTarget)

void Bonuses::Ink::FollowTarget::InkFollowTarget::Reflect(engine::FieldList<InkFollowTarget>& f) {
    f.Add("_ink", &InkFollowTarget::_ink)
        .Add("_body", &InkFollowTarget::_body)
        .Add("_area", &InkFollowTarget::_area)
        .Add("_animator", &InkFollowTarget::_animator)
        .Add("_curve", &InkFollowTarget::_curve)
        .Add("_speed", &InkFollowTarget::_speed);
}
