#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/render/PostProcessValues.h"

namespace engine {

/// The volumes' post-processing as the scene's own shaders apply it when they draw straight into
/// the window. Exposure, contrast about mid gray, saturation towards the luminance and the tint
/// are each an affine map of the colour, so together they are one: `matrix * c + offset`. An
/// affine map whose weights sum to one commutes with alpha blending, and its linear part with
/// additive blending, so grading every surface as it is drawn gives the picture that grading the
/// finished one would, except where a see-through surface lies over a colour the window had to
/// clamp. The vignette is a factor per pixel, which commutes with both.
struct GlGrading {
    glm::mat3 matrix{1.0f};
    glm::vec3 offset{0.0f};
    float vignette = 0.0f;
    glm::vec2 pixelSize{1.0f};  ///< Of the window, in its [0, 1] coordinates.

    static GlGrading Of(const PostProcessValues& values, glm::ivec2 windowSize);
};

}  // namespace engine
