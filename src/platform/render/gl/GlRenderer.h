#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/WorldSystem.h"
#include "platform/render/gl/GlFrameState.h"
#include "platform/render/gl/GlInstance.h"
#include "platform/render/gl/GlMeshCache.h"
#include "platform/render/gl/GlRenderTarget.h"
#include "platform/render/gl/PixelBuffer.h"

namespace engine {

class Camera;
class GlPostProcess;
class GlScenePass;
class GlShadowMap;
class GlSky;
class GlUiRenderer;
class Material;
class RenderPipelineAsset;
class Renderer;
class World;

/// The OpenGL 3.3 forward renderer: draws a world's render model into the window's framebuffer.
///
/// It is a world system ordered after the animators (100) and the render system's advance of
/// trails and particles (200), and draws in the frame's drawing step, so it shows every object as
/// that frame's per-frame work, state machines and animation left it, before destruction takes
/// effect at the end of the frame. The application swaps the window afterwards.
///
/// One frame: the sun's shadow map (opaque meshes, around the nearer part of the view); then, into
/// an offscreen picture of render scale × screen size, the renderers of queues up to 2500 in queue
/// order (copies of one mesh with one material in a single instanced draw, tints and all), the sky
/// (or the fog colour) wherever they left the background, then the later queues in queue order far
/// to near, each blended as its material's shader says; then the picture is stretched over the
/// window with the volumes' blended post-processing; then the interface on top at full size.
///
/// Needs the GL context current for its whole life, and must be destroyed before its world.
class GlRenderer final : public WorldSystem {
public:
    static constexpr int ShadowMapSize = 2048;
    /// How far from the camera the sun's shadows reach, in world units.
    static constexpr float ShadowDistance = 60.0f;

    /// Builds the renderer on the current GL context and plugs it into `world`'s frame; null with
    /// `error` when the driver refuses a shader or a buffer.
    static std::unique_ptr<GlRenderer> Create(World& world, std::string& error);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    int Order() const override { return 1000; }
    void LateFrame(float dt) override;

    /// Draws the world as it is now into the window's framebuffer (tests call it between frames).
    void Render();
    /// What the last Render left in the window's framebuffer: the picture the next swap shows.
    PixelBuffer ReadPixels() const;
    /// The size of the offscreen scene picture of the last Render.
    glm::ivec2 SceneSize() const { return _target.Size(); }

private:
    enum class DrawKind { Mesh, Trail, Particles };
    struct DrawItem {
        const Renderer* renderer;
        const Material* material;
        const GlMesh* mesh;  ///< Meshes only.
        DrawKind kind;
        int queue;
        float distance;  ///< Squared, from the camera to the middle of the bounds.
    };

    explicit GlRenderer(World& world);
    float RenderScale();
    void GatherFrameState(const Camera* camera, glm::ivec2 sceneSize);
    void CollectDrawItems(const Camera& camera);
    void RenderShadows(const Camera& camera);
    void DrawItems(const std::vector<DrawItem>& items);
    /// The instance of `renderer` drawn with `material`; nullptr where colour does not matter (the
    /// shadow map), which leaves the tint white.
    static GlInstance InstanceOf(const Renderer& renderer, const Material* material);

    World& _world;
    std::unique_ptr<GlShadowMap> _shadows;
    std::unique_ptr<GlSky> _sky;
    std::unique_ptr<GlScenePass> _scene;
    std::unique_ptr<GlPostProcess> _post;
    std::unique_ptr<GlUiRenderer> _ui;
    std::unique_ptr<Material> _fallbackMaterial;  // for renderers that have none
    GlMeshCache _meshes;
    GlRenderTarget _target;
    GlFrameState _frame;
    std::vector<DrawItem> _opaque;  // reused every frame
    std::vector<DrawItem> _transparent;
    std::vector<DrawItem> _casters;
    std::vector<GlInstance> _instances;
    glm::ivec2 _screen{0};
    const RenderPipelineAsset* _pipeline = nullptr;
    bool _pipelineLooked = false;
    bool _targetFailed = false;
};

}  // namespace engine
