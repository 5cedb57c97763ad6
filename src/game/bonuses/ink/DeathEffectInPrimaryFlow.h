#pragma once

#include "game/bonuses/ink/DeathEffect.h"

namespace Bonuses::Ink::Effects::DeathEffect {

/// The real bonus flashes where it is taken; the flash lives at the scene's top level, so it
/// outlasts the bonus.
class DeathEffectInPrimaryFlow : public DeathEffect {
public:
    using DeathEffect::DeathEffect;

    void Enable() override;
    void Disable() override;

private:
    void OnCharacterTookBonus();
};

}  // namespace Bonuses::Ink::Effects::DeathEffect
