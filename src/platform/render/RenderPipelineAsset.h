#pragma once

#include <string_view>

#include "platform/scene/Asset.h"

namespace engine {

/// The render pipeline's settings, a data asset at ResourcePath:
///     {"type": "RenderPipelineAsset", "fields": {"_renderScale": 1, "_msaaSampleCount": 1}}
/// The backend renders the 3D picture at RenderScale times the screen's size and scales it up to the
/// screen (the interface is always drawn at full size), with MsaaSampleCount samples a pixel to
/// smooth the edges of what it draws (1: none).
class RenderPipelineAsset : public Asset {
    INK_OBJECT(RenderPipelineAsset, Asset)

public:
    static constexpr std::string_view ResourcePath = "Settings/RenderPipeline";
    static constexpr float MinRenderScale = 0.1f;
    static constexpr float MaxRenderScale = 2.0f;
    static constexpr int MaxMsaaSampleCount = 8;

    static void Reflect(FieldList<RenderPipelineAsset>& f);

    float RenderScale() const { return _renderScale; }
    /// Kept within [0.1, 2].
    void SetRenderScale(float scale);
    /// 1, 2, 4 or 8; the backend takes fewer where the driver offers fewer.
    int MsaaSampleCount() const { return _msaaSampleCount; }
    /// Made one of 1, 2, 4 or 8: the power of two at or below it, within that range.
    void SetMsaaSampleCount(int samples);

    /// Clamps a render scale and sample count from data into range, with a warning naming the asset.
    void OnLoaded() override;

private:
    float _renderScale = 1.0f;
    int _msaaSampleCount = 1;
};

}  // namespace engine
