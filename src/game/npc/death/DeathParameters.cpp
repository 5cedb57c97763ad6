/*
 * Draws a random animation number, using the reflected `_numberAnimation` as the range's upper
 * argument, and keeps it as a float.
 */
#include "game/npc/death/DeathParameters.h"

#include "platform/core/Random.h"

void DeathParameters::Reflect(engine::FieldList<DeathParameters>& f) {
    f.Add("_numberAnimation", &DeathParameters::_numberAnimation)
        .Add("_value", &DeathParameters::_value, engine::CopiedOnly);
}

void DeathParameters::SetRandomParameters() {
    _value = static_cast<float>(engine::Random::Range(0, _numberAnimation));
}

INK_REGISTER(DeathParameters)
