#pragma once

#include "game/foundation/AssetProvider.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderPipelineAsset.h"

/// Keeps the frame rate up on slow devices: from start-up on, while frames come slower than 60 per
/// second, the 3D picture is drawn at a lower resolution, eased towards the share of 60 frames the
/// device manages, between the two bounds. The first frame that reaches 60 frames per second sets
/// full resolution and ends the adaptation for the rest of the run.
///
/// It lives across scene loads, so it belongs in the start-up scene.
class Rendering : public engine::Component {
    INK_OBJECT(Rendering, engine::Component)

public:
    static constexpr int _targetFrameRate = 60;
    /// How fast the render scale closes on its target, per second.
    static constexpr float _smoothChangeRenderScale = 1.0f;

    static void Reflect(engine::FieldList<Rendering>& f);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float _maxRenderScale = 1.0f;
    float _minRenderScale = 0.5f;
    AssetProvider _provider;
    engine::Ref<engine::RenderPipelineAsset> _renderPipeline;
};
