/*
 * Gives static access to the environment values stored in the current world's RenderSystem.
 * Nothing is held here: each call looks the system up again, making it if needed, so the values
 * change with the current world. Sun is the one value worked out on reading, from the active
 * lights when none was set.
 */
#include "platform/render/RenderSettings.h"

#include <algorithm>

#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/RenderSystem.h"

namespace engine {

namespace {
RenderSystem& Env() {
    return RenderSystem::Current();
}
}  // namespace

Material* RenderSettings::Skybox() {
    return Env()._skybox.Get();
}
void RenderSettings::SetSkybox(Material* material) {
    Env()._skybox.Reset(material);
}

bool RenderSettings::Fog() {
    return Env()._fog;
}
void RenderSettings::SetFog(bool enabled) {
    Env()._fog = enabled;
}
const glm::vec4& RenderSettings::FogColor() {
    // The reference is to the system's own field, so it shows later SetFogColor calls; copy it to
    // keep a value.
    return Env()._fogColor;
}
void RenderSettings::SetFogColor(const glm::vec4& color) {
    Env()._fogColor = color;
}
FogMode RenderSettings::FogMode() {
    return Env()._fogMode;
}
// Inside the class scope the function FogMode hides the enum, so the parameter type needs
// `engine::`.
void RenderSettings::SetFogMode(engine::FogMode mode) {
    Env()._fogMode = mode;
}
float RenderSettings::FogDensity() {
    return Env()._fogDensity;
}
void RenderSettings::SetFogDensity(float density) {
    // A negative density would make exp(-density * d) exceed 1.
    Env()._fogDensity = std::max(density, 0.0f);
}
float RenderSettings::FogStartDistance() {
    return Env()._fogStart;
}
void RenderSettings::SetFogStartDistance(float distance) {
    Env()._fogStart = distance;
}
float RenderSettings::FogEndDistance() {
    return Env()._fogEnd;
}
void RenderSettings::SetFogEndDistance(float distance) {
    Env()._fogEnd = distance;
}

const glm::vec4& RenderSettings::AmbientLight() {
    return Env()._ambientLight;
}
void RenderSettings::SetAmbientLight(const glm::vec4& color) {
    Env()._ambientLight = color;
}

Light* RenderSettings::Sun() {
    RenderSystem& env = Env();
    // An explicit sun wins whatever its type or intensity.
    if (Light* sun = env._sun.Get()) return sun;
    Light* best = nullptr;
    // The strict comparison keeps the earlier of equals: intensities 1, 2, 2 pick the second
    // light.
    for (Light* light : env._lights)
        if (light->Type() == LightType::Directional && (!best || light->Intensity() > best->Intensity()))
            best = light;
    return best;
}

void RenderSettings::SetSun(Light* light) {
    Env()._sun.Reset(light);
}

}  // namespace engine
