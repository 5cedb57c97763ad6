#include "game/level/LevelBootstrap.h"

#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

void LevelBootstrap::OnCreated() {
    engine::RenderSettings::SetSkybox(_parameters->Sky());
    engine::RenderSettings::SetFogColor(_parameters->Fog());
    // The sun lives in the main scene; a level loaded on its own simply has none to tint.
    if (engine::Light* sun = engine::RenderSettings::Sun()) sun->SetColor(_parameters->Light());
}

INK_REGISTER(LevelBootstrap)

void LevelBootstrap::Reflect(engine::FieldList<LevelBootstrap>& f) {
    f.Add("_parameters", &LevelBootstrap::_parameters, engine::Required);
}
