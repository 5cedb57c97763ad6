#pragma once

#include "platform/render/PostProcessValues.h"
#include "platform/scene/Asset.h"

namespace engine {

/// A post-processing look, a data asset:
///     {"type": "VolumeProfile", "fields": {"_exposure": 0.2, "_contrast": 1.1, "_saturation": 0.4,
///      "_tint": [0.9, 0.95, 1, 1], "_vignetteIntensity": 0.35}}
/// Missing fields keep the neutral values of PostProcessValues.
class VolumeProfile : public Asset {
    INK_OBJECT(VolumeProfile, Asset)

public:
    static void Reflect(FieldList<VolumeProfile>& f);

    PostProcessValues Values() const;
    void SetValues(const PostProcessValues& values);

private:
    float _exposure = 0.0f;
    float _contrast = 1.0f;
    float _saturation = 1.0f;
    glm::vec4 _tint{1.0f};
    float _vignetteIntensity = 0.0f;
};

}  // namespace engine
