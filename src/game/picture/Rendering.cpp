/*
 * Trades picture resolution for frame rate. Creation fetches the pipeline asset and starts it at
 * the upper bound; each frame then either eases the scale toward a target or, once the rate is
 * reached, sets full scale and switches the component off.
 */
#include "game/picture/Rendering.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"

void Rendering::OnCreated() {
    _provider = AssetProvider();
    _renderPipeline = _provider.RenderPipeline();
    if (engine::RenderPipelineAsset* pipeline = _renderPipeline.Get())
        pipeline->SetRenderScale(_maxRenderScale);
    engine::SceneManager::DontDestroyOnLoad(GetGameObject());
}

void Rendering::OnFrame() {
    engine::RenderPipelineAsset* pipeline = _renderPipeline.Get();
    if (!pipeline) return;
    // The main clock's frame time: a slowed global clock reads as a faster frame rate.
    const float delta = engine::Time::DeltaTime();
    const float rate = 1.0f / delta;
    if (rate < static_cast<float>(_targetFrameRate)) {
        // At 45 frames per second the target is 0.75; at 20 it would be 0.33, which the default
        // lower bound lifts to 0.5. The lower bound must not exceed the upper one, as std::clamp
        // requires.
        const float target =
            std::clamp(rate / static_cast<float>(_targetFrameRate), _minRenderScale, _maxRenderScale);
        // The clamp keeps a frame longer than one second from overshooting the target.
        const float k = std::clamp(delta * _smoothChangeRenderScale, 0.0f, 1.0f);
        const float current = pipeline->RenderScale();
        pipeline->SetRenderScale(current + (target - current) * k);
        return;
    }
    pipeline->SetRenderScale(1.0f);
    SetEnabled(false);
}

INK_REGISTER(Rendering)

void Rendering::Reflect(engine::FieldList<Rendering>& f) {
    f.Add("_maxRenderScale", &Rendering::_maxRenderScale).Add("_minRenderScale", &Rendering::_minRenderScale);
}
