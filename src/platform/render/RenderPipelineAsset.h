#pragma once

#include <string_view>

#include "platform/scene/Asset.h"

namespace engine {

/// The render pipeline's settings, a data asset at ResourcePath:
///     {"type": "RenderPipelineAsset",
///      "fields": {"_renderScale": 1, "_msaaSampleCount": 4, "_softwareMsaaSampleCount": 1}}
/// The backend renders the 3D picture at RenderScale times the screen's size and scales it up to the
/// screen (the interface is always drawn at full size), with SampleCountFor(its driver) samples a
/// pixel to smooth the edges of what it draws (1: none).
///
/// Two counts, because what smoothing costs depends on who draws: a graphics card resolves four
/// samples a pixel almost for free, while a rasteriser running on the CPU (Mesa's llvmpipe) pays
/// for each sample, 1.7 times the frame for four. `_msaaSampleCount` is for graphics cards,
/// `_softwareMsaaSampleCount` for software rasterisers; 0 there (or the field left out) means
/// "the same as `_msaaSampleCount`".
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
    /// 1, 2, 4 or 8 on a graphics card; the backend takes fewer where the driver offers fewer.
    int MsaaSampleCount() const { return _msaaSampleCount; }
    /// Made one of 1, 2, 4 or 8: the power of two at or below it, within that range. The count is
    /// then the same for every driver (the software one follows it) until SetSoftwareMsaaSampleCount.
    void SetMsaaSampleCount(int samples);
    /// The count on a software rasteriser, 1, 2, 4 or 8 (made so as SetMsaaSampleCount makes it).
    int SoftwareMsaaSampleCount() const {
        return _softwareMsaaSampleCount > 0 ? _softwareMsaaSampleCount : _msaaSampleCount;
    }
    void SetSoftwareMsaaSampleCount(int samples);

    /// Samples a pixel to draw with on the driver whose GL_RENDERER string is `renderer`.
    int SampleCountFor(std::string_view renderer) const;
    /// Whether GL_RENDERER `renderer` names a rasteriser that runs on the CPU: Mesa's llvmpipe,
    /// softpipe and swrast, Google's SwiftShader, Apple's and Microsoft's software renderers.
    static bool IsSoftwareRenderer(std::string_view renderer);

    /// Clamps a render scale and sample count from data into range, with a warning naming the asset.
    void OnLoaded() override;

private:
    float _renderScale = 1.0f;
    int _msaaSampleCount = 1;
    int _softwareMsaaSampleCount = 0;  // 0: as _msaaSampleCount
};

}  // namespace engine
