#pragma once

#include "game/bonuses/ink/IdleEffect.h"

namespace Bonuses::Ink::Effects::IdleEffect {

/// The preview bonus shows no glow of its own: the real one's goes on showing.
class IdleEffectInSecondaryFlow : public IdleEffect {
public:
    using IdleEffect::IdleEffect;

    void Enable() override {}
    void Disable() override {}
};

}  // namespace Bonuses::Ink::Effects::IdleEffect
