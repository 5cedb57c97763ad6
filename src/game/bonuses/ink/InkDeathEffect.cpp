/*
 * Picks the death effect for the ink's flow at creation and switches it on and off with the
 * component. The effect receives this component as its spawner and the body as the source of the
 * pickup event.
 */
#include "game/bonuses/ink/InkDeathEffect.h"

#include "game/bonuses/ink/DeathEffectInPrimaryFlow.h"
#include "game/bonuses/ink/DeathEffectInSecondaryFlow.h"

namespace Bonuses::Ink::Effects::DeathEffect {

void InkDeathEffect::OnCreated() {
    // The base call makes the factory SpawnEffect uses, so it comes before this object is handed
    // to an effect.
    VisualEffect::OnCreated();
    _deathEffect = RegisterFollowTarget();
}

std::unique_ptr<DeathEffect> InkDeathEffect::RegisterFollowTarget() {
    const InkPrefab* ink = _ink.Get();
    InkBody* body = _body.Get();
    // Both are passed on by reference, so either one missing means no effect at all.
    if (!ink || !body) return nullptr;
    switch (ink->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<DeathEffectInPrimaryFlow>(*this, *body);
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<DeathEffectInSecondaryFlow>(*this, *body);
    default:
        return nullptr;
    }
}

void InkDeathEffect::OnActivated() {
    if (_deathEffect) _deathEffect->Enable();
}

void InkDeathEffect::OnDeactivated() {
    if (_deathEffect) _deathEffect->Disable();
}

}  // namespace Bonuses::Ink::Effects::DeathEffect

INK_REGISTER(Bonuses::Ink::Effects::DeathEffect::InkDeathEffect)

void Bonuses::Ink::Effects::DeathEffect::InkDeathEffect::Reflect(engine::FieldList<InkDeathEffect>& f) {
    f.Add("_ink", &InkDeathEffect::_ink)
        .Add("_body", &InkDeathEffect::_body)
        .Add("_folder", &InkDeathEffect::_folder);
}
