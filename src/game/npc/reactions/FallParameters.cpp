/*
 * Draws an enemy's fall animation number and keeps it.
 */
#include "game/npc/reactions/FallParameters.h"

#include "platform/core/Random.h"

void FallParameters::Reflect(engine::FieldList<FallParameters>& f) {
    f.Add("_numberAnimation", &FallParameters::_numberAnimation)
        .Add("_currentAnimation", &FallParameters::_currentAnimation, engine::CopiedOnly);
}

void FallParameters::SetRandomParameters() {
    // A number already chosen, such as a copied one, stays; only a negative one, as Reset leaves,
    // is drawn anew.
    if (_currentAnimation < 0) _currentAnimation = engine::Random::Range(0, _numberAnimation);
}

INK_REGISTER(FallParameters)
