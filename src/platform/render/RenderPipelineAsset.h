#pragma once

#include <string_view>

#include "platform/scene/Asset.h"

namespace engine {

/// The render pipeline's settings, a data asset at ResourcePath:
///     {"type": "RenderPipelineAsset", "fields": {"_renderScale": 1}}
/// The backend renders the 3D picture at RenderScale times the screen's size and scales it up to the
/// screen (the interface is always drawn at full size).
class RenderPipelineAsset : public Asset {
    INK_OBJECT(RenderPipelineAsset, Asset)

public:
    static constexpr std::string_view ResourcePath = "Settings/RenderPipeline";
    static constexpr float MinRenderScale = 0.1f;
    static constexpr float MaxRenderScale = 2.0f;

    static void Reflect(FieldList<RenderPipelineAsset>& f);

    float RenderScale() const { return _renderScale; }
    /// Kept within [0.1, 2].
    void SetRenderScale(float scale);

    /// Clamps a render scale from data into range, with a warning naming the asset.
    void OnLoaded() override;

private:
    float _renderScale = 1.0f;
};

}  // namespace engine
