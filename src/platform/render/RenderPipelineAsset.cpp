#include "platform/render/RenderPipelineAsset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

INK_REGISTER(engine::RenderPipelineAsset)

void engine::RenderPipelineAsset::Reflect(FieldList<RenderPipelineAsset>& f) {
    f.Add("_renderScale", &RenderPipelineAsset::_renderScale);
    f.Add("_msaaSampleCount", &RenderPipelineAsset::_msaaSampleCount);
}

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) {
    // NaN would pass through clamp; it is treated as the neutral scale.
    _renderScale = std::isnan(scale) ? 1.0f : std::clamp(scale, MinRenderScale, MaxRenderScale);
}

void RenderPipelineAsset::SetMsaaSampleCount(int samples) {
    int power = 1;
    while (power < MaxMsaaSampleCount && power * 2 <= samples) power *= 2;
    _msaaSampleCount = power;
}

void RenderPipelineAsset::OnLoaded() {
    const float loaded = _renderScale;
    SetRenderScale(loaded);
    if (_renderScale != loaded)
        Log::Warning("render pipeline '" + Path() + "': render scale " + std::to_string(loaded) +
                     " is outside [0.1, 2] and was clamped");
    const int samples = _msaaSampleCount;
    SetMsaaSampleCount(samples);
    if (_msaaSampleCount != samples)
        Log::Warning("render pipeline '" + Path() + "': " + std::to_string(samples) +
                     " samples a pixel is not one of 1, 2, 4 or 8; taking " +
                     std::to_string(_msaaSampleCount));
}

}  // namespace engine
