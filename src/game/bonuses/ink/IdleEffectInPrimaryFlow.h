#pragma once

#include "game/bonuses/ink/IdleEffect.h"
#include "game/combat/Effect.h"

namespace Bonuses::Ink::Effects::IdleEffect {

/// The real bonus's glow: spawned at the marker when the bonus comes to life, its emission stopped
/// when the bonus goes, so the last sparks fade out on their own.
class IdleEffectInPrimaryFlow : public IdleEffect {
public:
    using IdleEffect::IdleEffect;

    void Enable() override;
    void Disable() override;

private:
    engine::Ref<::VisualEffect::Effect> _effect;
};

}  // namespace Bonuses::Ink::Effects::IdleEffect
