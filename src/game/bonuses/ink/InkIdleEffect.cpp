/*
 * Chooses the glow for the ink's flow at creation and passes activation and deactivation on to it.
 * The Primary one spawns through this component, and the Secondary one does nothing.
 */
#include "game/bonuses/ink/InkIdleEffect.h"

#include "game/bonuses/ink/IdleEffectInPrimaryFlow.h"
#include "game/bonuses/ink/IdleEffectInSecondaryFlow.h"

namespace Bonuses::Ink::Effects::IdleEffect {

void InkIdleEffect::OnCreated() {
    // Needed first: the Primary glow spawns in Enable with the factory made here.
    VisualEffect::OnCreated();
    const InkPrefab* ink = _ink.Get();
    // Without an ink there is no flow to read, so no glow is made and the hooks stay idle.
    if (!ink) return;
    switch (ink->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Primary:
        _effect = std::make_unique<IdleEffectInPrimaryFlow>(*this, _folder.Get());
        break;
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        _effect = std::make_unique<IdleEffectInSecondaryFlow>(*this, _folder.Get());
        break;
    default:
        break;
    }
}

void InkIdleEffect::OnActivated() {
    if (_effect) _effect->Enable();
}

void InkIdleEffect::OnDeactivated() {
    if (_effect) _effect->Disable();
}

}  // namespace Bonuses::Ink::Effects::IdleEffect

INK_REGISTER(Bonuses::Ink::Effects::IdleEffect::InkIdleEffect)

void Bonuses::Ink::Effects::IdleEffect::InkIdleEffect::Reflect(engine::FieldList<InkIdleEffect>& f) {
    f.Add("_ink", &InkIdleEffect::_ink).Add("_folder", &InkIdleEffect::_folder);
}
