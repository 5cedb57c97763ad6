#include "platform/render/RenderPipelineAsset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

INK_REGISTER(engine::RenderPipelineAsset)

void engine::RenderPipelineAsset::Reflect(FieldList<RenderPipelineAsset>& f) {
    f.Add("_renderScale", &RenderPipelineAsset::_renderScale);
}

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) {
    // NaN would pass through clamp; it is treated as the neutral scale.
    _renderScale = std::isnan(scale) ? 1.0f : std::clamp(scale, MinRenderScale, MaxRenderScale);
}

void RenderPipelineAsset::OnLoaded() {
    const float loaded = _renderScale;
    SetRenderScale(loaded);
    if (_renderScale != loaded)
        Log::Warning("render pipeline '" + Path() + "': render scale " + std::to_string(loaded) +
                     " is outside [0.1, 2] and was clamped");
}

}  // namespace engine
