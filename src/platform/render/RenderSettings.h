#pragma once

#include <glm/vec4.hpp>

namespace engine {

class Material;
class Light;

/// How fog thickens with the distance d from the camera (f is how much of the surface still shows).
enum class FogMode {
    Linear,              ///< f = (end - d) / (end - start), clamped to [0, 1].
    Exponential,         ///< f = exp(-density * d).
    ExponentialSquared,  ///< f = exp(-(density * d)^2).
};

/// The environment of the current world: sky material, fog, ambient colour and the sun. The values
/// belong to the running world and last across scene loads until something sets them again (each
/// level sets its own look when it starts).
///
/// Defaults: no sky material (the backend clears to the fog colour), fog on in ExponentialSquared
/// mode with density 0.01 (linear range 0 to 300), fog colour mid gray, ambient (0.212, 0.227, 0.259),
/// and no explicit sun.
class RenderSettings {
public:
    static Material* Skybox();
    static void SetSkybox(Material* material);

    static bool Fog();
    static void SetFog(bool enabled);
    static const glm::vec4& FogColor();
    static void SetFogColor(const glm::vec4& color);
    static engine::FogMode FogMode();
    static void SetFogMode(engine::FogMode mode);
    /// Not below 0.
    static float FogDensity();
    static void SetFogDensity(float density);
    static float FogStartDistance();
    static void SetFogStartDistance(float distance);
    static float FogEndDistance();
    static void SetFogEndDistance(float distance);

    static const glm::vec4& AmbientLight();
    static void SetAmbientLight(const glm::vec4& color);

    /// The light set with SetSun while it exists; otherwise the most intense active directional
    /// light (the first of equals); nullptr when there is none.
    static Light* Sun();
    static void SetSun(Light* light);
};

}  // namespace engine
