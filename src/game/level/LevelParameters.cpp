/*
 * Registers LevelParameters and reflects the three values that LevelBootstrap applies.
 */
#include "game/level/LevelParameters.h"

INK_REGISTER(LevelParameters)

void LevelParameters::Reflect(engine::FieldList<LevelParameters>& f) {
    f.Add("_sky", &LevelParameters::_sky)
        .Add("_fog", &LevelParameters::_fog)
        .Add("_light", &LevelParameters::_light);
}
