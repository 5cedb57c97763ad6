#pragma once

#include <glm/vec4.hpp>

namespace engine {

/// One set of post-processing values, as a profile holds them and as the blend of all active
/// volumes gives them to the backend. The defaults leave the picture unchanged.
struct PostProcessValues {
    float exposure = 0.0f;           ///< In stops: the picture is scaled by 2^exposure.
    float contrast = 1.0f;           ///< Factor around mid gray; 1 unchanged.
    float saturation = 1.0f;         ///< Factor; 0 is gray, 1 unchanged.
    glm::vec4 tint{1.0f};            ///< Multiplies the colour; white unchanged.
    float vignetteIntensity = 0.0f;  ///< 0 none, 1 the corners black.

    /// Each value moved from `from` towards `to` by `t` (0 gives `from`, 1 gives `to`).
    static PostProcessValues Lerp(const PostProcessValues& from, const PostProcessValues& to, float t);
};

}  // namespace engine
