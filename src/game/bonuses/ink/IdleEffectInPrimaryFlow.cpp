#include "game/bonuses/ink/IdleEffectInPrimaryFlow.h"

#include "game/bonuses/ink/VisualEffect.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Cloner.h"

namespace Bonuses::Ink::Effects::IdleEffect {

void IdleEffectInPrimaryFlow::Enable() {
    VisualEffect* source = _visualEffect.Get();
    if (!source) return;
    _effect = source->SpawnEffect(nullptr);
    if (::VisualEffect::Effect* effect = _effect.Get(); effect && _folder)
        effect->GetTransform().SetPosition(_folder->Position());
}

void IdleEffectInPrimaryFlow::Disable() {
    // An application being suspended or closed takes everything down anyway.
    if (!engine::Device::IsFocused()) return;
    ::VisualEffect::Effect* effect = _effect.Get();
    if (!effect) return;
    engine::ParticleSystem* particles = effect->GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    particles->Stop();
    // Nothing else holds the glow: once its last particles have lived out their time it goes.
    engine::Destroy(&effect->GetGameObject(), particles->StartLifetime());
}

}  // namespace Bonuses::Ink::Effects::IdleEffect
