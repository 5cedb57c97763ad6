/*
 * Keeps the render scale and sample counts within their ranges and picks a sample count from the
 * driver's name. Values come through the setters, which correct them silently, or from data, which
 * OnLoaded corrects with a warning. A stored software count of 0 means the main count applies, and
 * both paths have to respect that marker.
 */
#include "platform/render/RenderPipelineAsset.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "platform/core/Log.h"

INK_REGISTER(engine::RenderPipelineAsset)

void engine::RenderPipelineAsset::Reflect(FieldList<RenderPipelineAsset>& f) {
    f.Add("_renderScale", &RenderPipelineAsset::_renderScale);
    f.Add("_msaaSampleCount", &RenderPipelineAsset::_msaaSampleCount);
    f.Add("_softwareMsaaSampleCount", &RenderPipelineAsset::_softwareMsaaSampleCount);
}

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) {
    // NaN would pass through clamp; it is treated as the neutral scale.
    _renderScale = std::isnan(scale) ? 1.0f : std::clamp(scale, MinRenderScale, MaxRenderScale);
}

namespace {

int PowerOfTwoSamples(int samples) {
    // Starting at 1 means 0 and negative counts give 1; 6 gives 4, and 100 stops at 8.
    int power = 1;
    while (power < RenderPipelineAsset::MaxMsaaSampleCount && power * 2 <= samples) power *= 2;
    return power;
}

/// Whether `text` holds `word`, whatever the case of either.
bool Names(std::string_view text, std::string_view word) {
    // Passing a negative char to tolower is undefined, hence the cast to unsigned char first.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(text.begin(), text.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

}  // namespace

void RenderPipelineAsset::SetMsaaSampleCount(int samples) {
    _msaaSampleCount = PowerOfTwoSamples(samples);
    _softwareMsaaSampleCount = 0;
}

void RenderPipelineAsset::SetSoftwareMsaaSampleCount(int samples) {
    // Passing 0 stores 1, not the "follow the main count" marker; SetMsaaSampleCount is the setter
    // that restores that.
    _softwareMsaaSampleCount = PowerOfTwoSamples(samples);
}

bool RenderPipelineAsset::IsSoftwareRenderer(std::string_view renderer) {
    for (const std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader",
                                        "Software Rasterizer", "GDI Generic", "Microsoft Basic Render"})
        if (Names(renderer, name)) return true;
    return false;
}

int RenderPipelineAsset::SampleCountFor(std::string_view renderer) const {
    // The software count goes through its accessor, which resolves a stored 0 to
    // `_msaaSampleCount`.
    return IsSoftwareRenderer(renderer) ? SoftwareMsaaSampleCount() : _msaaSampleCount;
}

void RenderPipelineAsset::OnLoaded() {
    const float loaded = _renderScale;
    SetRenderScale(loaded);
    // NaN compares unequal to everything, so it warns here too.
    if (_renderScale != loaded)
        Log::Warning("render pipeline '" + Path() + "': render scale " + std::to_string(loaded) +
                     " is outside [0.1, 2] and was clamped");
    const int samples = _msaaSampleCount;
    // Written directly, because SetMsaaSampleCount would also zero the software count just loaded
    // from data.
    _msaaSampleCount = PowerOfTwoSamples(samples);
    if (_msaaSampleCount != samples)
        Log::Warning("render pipeline '" + Path() + "': " + std::to_string(samples) +
                     " samples a pixel is not one of 1, 2, 4 or 8; taking " +
                     std::to_string(_msaaSampleCount));
    const int software = _softwareMsaaSampleCount;
    // 0 has to skip the rounding, which would turn it into 1 and stop it following the main count.
    if (software != 0) {
        _softwareMsaaSampleCount = PowerOfTwoSamples(software);
        if (_softwareMsaaSampleCount != software)
            Log::Warning("render pipeline '" + Path() + "': " + std::to_string(software) +
                         " samples a pixel on a software rasteriser is not one of 1, 2, 4 or 8 (or 0, as on "
                         "a graphics card); taking " +
                         std::to_string(_softwareMsaaSampleCount));
    }
}

}  // namespace engine
