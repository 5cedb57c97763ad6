/*
 * Stores a look as separate reflected fields and converts it to and from PostProcessValues. Values
 * and SetValues copy the same fields in opposite directions, so a new field has to be added to
 * both, and to Reflect, to survive a round trip through code and data.
 */
#include "platform/render/VolumeProfile.h"

INK_REGISTER(engine::VolumeProfile)

void engine::VolumeProfile::Reflect(FieldList<VolumeProfile>& f) {
    f.Add("_exposure", &VolumeProfile::_exposure)
        .Add("_contrast", &VolumeProfile::_contrast)
        .Add("_saturation", &VolumeProfile::_saturation)
        .Add("_tint", &VolumeProfile::_tint)
        .Add("_vignetteIntensity", &VolumeProfile::_vignetteIntensity);
}

namespace engine {

PostProcessValues VolumeProfile::Values() const {
    PostProcessValues v;
    v.exposure = _exposure;
    v.contrast = _contrast;
    v.saturation = _saturation;
    v.tint = _tint;
    v.vignetteIntensity = _vignetteIntensity;
    return v;
}

void VolumeProfile::SetValues(const PostProcessValues& values) {
    _exposure = values.exposure;
    _contrast = values.contrast;
    _saturation = values.saturation;
    _tint = values.tint;
    _vignetteIntensity = values.vignetteIntensity;
}

}  // namespace engine
