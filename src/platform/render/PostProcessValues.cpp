/*
 * Blends two sets of post-processing values field by field into a new set, leaving both inputs
 * untouched.
 */
#include "platform/render/PostProcessValues.h"

namespace engine {

PostProcessValues PostProcessValues::Lerp(const PostProcessValues& from, const PostProcessValues& to,
                                          float t) {
    // `t` is not clamped: contrast from 1 to 2 at 1.5 gives 2.5.
    const auto mix = [t](auto a, auto b) { return a + (b - a) * t; };
    PostProcessValues v;
    v.exposure = mix(from.exposure, to.exposure);
    v.contrast = mix(from.contrast, to.contrast);
    v.saturation = mix(from.saturation, to.saturation);
    v.tint = mix(from.tint, to.tint);
    v.vignetteIntensity = mix(from.vignetteIntensity, to.vignetteIntensity);
    return v;
}

}  // namespace engine
