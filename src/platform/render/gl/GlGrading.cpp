#include "platform/render/gl/GlGrading.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

namespace {

// Rec. 709, the weights the saturation keeps the luminance with.
constexpr glm::vec3 kLuminance(0.2126f, 0.7152f, 0.0722f);

}  // namespace

GlGrading GlGrading::Of(const PostProcessValues& values, glm::ivec2 windowSize) {
    GlGrading g;
    const float scale = std::exp2(values.exposure) * values.contrast;
    // mix(luminance, c, s) = s c + (1 - s) (luminance · c) 1: columns are the inputs.
    glm::mat3 saturate(values.saturation);
    for (int column = 0; column < 3; ++column)
        saturate[column] += glm::vec3((1.0f - values.saturation) * kLuminance[column]);
    const glm::vec3 tint(values.tint);
    const glm::mat3 tinted =
        glm::mat3(glm::vec3(tint.r, 0, 0), glm::vec3(0, tint.g, 0), glm::vec3(0, 0, tint.b));
    g.matrix = tinted * saturate * scale;
    // Contrast pivots on mid gray; the saturation keeps a gray gray, so only the tint acts on it.
    g.offset = tint * (0.5f * (1.0f - values.contrast));
    g.vignette = values.vignetteIntensity;
    g.pixelSize = 1.0f / glm::vec2(glm::max(windowSize, glm::ivec2(1)));
    return g;
}

}  // namespace engine
