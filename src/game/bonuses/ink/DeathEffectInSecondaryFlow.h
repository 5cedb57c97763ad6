#pragma once

#include "game/bonuses/ink/DeathEffect.h"

namespace Bonuses::Ink::Effects::DeathEffect {

/// The preview bonus is taken without a flash: effects belong to the real world.
class DeathEffectInSecondaryFlow : public DeathEffect {
public:
    using DeathEffect::DeathEffect;

    void Enable() override {}
    void Disable() override {}
};

}  // namespace Bonuses::Ink::Effects::DeathEffect
