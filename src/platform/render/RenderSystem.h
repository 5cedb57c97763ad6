#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"
#include "platform/render/RenderSettings.h"

namespace engine {

class Renderer;
class Camera;
class Light;
class Volume;
class Material;

/// The world's drawing state: which renderers, cameras, lights and post-processing volumes are
/// active (in activation order), the environment of RenderSettings, and the per-frame advance of
/// trails and particles, which runs after all per-frame work and routines (frame step 6), so a
/// trail sees where its object ended the frame. The drawing backend reads all of this.
///
/// One per world, made on first use; components register themselves while they are active.
class RenderSystem final : public WorldSystem {
public:
    int Order() const override { return 200; }  // after the animators have posed the bones
    /// The current world's instance, made if needed.
    static RenderSystem& Current();
    /// The current world's instance if it was made (and a world is running), else nullptr.
    static RenderSystem* Find();

    void LateFrame(float dt) override;

    const std::vector<Renderer*>& Renderers() const {
        if (_renderersGone) CompactRenderers();
        return _renderers;
    }
    const std::vector<Camera*>& Cameras() const { return _cameras; }
    const std::vector<Light*>& Lights() const { return _lights; }
    const std::vector<Volume*>& Volumes() const { return _volumes; }

private:
    friend class Renderer;
    friend class Camera;
    friend class Light;
    friend class Volume;
    friend class RenderSettings;

    // A renderer going leaves an empty place, filled by closing up the list (order kept) before it
    // is next read: the end of a preview takes hundreds of renderers out in one frame, and taking
    // each out of the list at once moved the whole list each time.
    void CompactRenderers() const;
    mutable std::vector<Renderer*> _renderers;
    mutable size_t _renderersGone = 0;
    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Volume*> _volumes;

    // The environment behind RenderSettings.
    Ref<Material> _skybox;
    bool _fog = true;
    glm::vec4 _fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode _fogMode = FogMode::ExponentialSquared;
    float _fogDensity = 0.01f;
    float _fogStart = 0.0f;
    float _fogEnd = 300.0f;
    glm::vec4 _ambientLight{0.212f, 0.227f, 0.259f, 1.0f};
    Ref<Light> _sun;
};

}  // namespace engine
