#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/GlGrading.h"

namespace engine {

/// What every pass of one frame draws with: the view, the light, the fog and the sun's shadow map,
/// gathered once per frame from the camera and the render settings.
struct GlFrameState {
    static constexpr int MaxPointLights = 4;

    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraRight{1.0f, 0.0f, 0.0f};
    glm::vec3 cameraUp{0.0f, 1.0f, 0.0f};

    bool hasSun = false;
    glm::vec3 sunDirection{0.0f, -1.0f, 0.0f};  ///< The way the light travels.
    glm::vec3 sunColor{0.0f};                   ///< Colour times intensity.
    glm::vec3 ambient{0.0f};
    int pointLightCount = 0;
    std::array<glm::vec4, MaxPointLights> pointLights{};       ///< Position and range.
    std::array<glm::vec3, MaxPointLights> pointLightColors{};  ///< Colour times intensity.

    int fogMode = 0;  ///< 0 off, 1 linear, 2 exponential, 3 exponential squared.
    glm::vec3 fogColor{0.5f};
    float fogStart = 0.0f;
    float fogEnd = 300.0f;
    float fogDensity = 0.01f;

    bool hasShadow = false;
    glm::mat4 shadowMatrix{1.0f};  ///< World to the shadow map's [0, 1] texture and depth range.
    unsigned int shadowTexture = 0;
    int shadowMapSize = 1;         ///< In texels, each way.
    float shadowTexelSize = 0.0f;  ///< One shadow-map texel, in world units.

    /// Whether the scene is drawn straight into the window, each surface graded as it is drawn,
    /// rather than into a picture that post-processing then grades.
    bool grade = false;
    GlGrading grading;
};

}  // namespace engine
