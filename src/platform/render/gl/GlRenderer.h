#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Bounds.h"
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
class Mesh;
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
/// One frame: the sun's shadow map (opaque meshes, around the nearer part of the view, drawn only
/// where shadows can fall on what the camera sees, from the casters that can throw them there);
/// then, into an offscreen picture of render scale × screen size with the pipeline's samples a
/// pixel, the renderers the camera sees of
/// queues up to 2500 in queue order (copies of one mesh with one material in a single instanced
/// draw, tints and all, near to far, and the draws in the order of their nearest copies, so that
/// floors and walls come after what stands before them), the sky
/// (or the fog colour) wherever they left the background, then the later queues in queue order far
/// to near, each blended as its material's shader says; then the picture goes to the window: at
/// render scale 1 each surface was graded with the volumes' blended post-processing as it was drawn
/// and the picture is copied as it is, at another scale it is stretched over the window and graded
/// on the way; then the interface on top at full size.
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
    /// Draws the frame, unless scenes are still loading after a first picture was shown: the frame
    /// is then held back (see Held) and the window keeps showing the last whole picture.
    void LateFrame(float dt) override;
    /// Whether the last frame was held back rather than drawn: nothing new to swap or read.
    bool Held() const { return _held; }

    /// Draws the world as it is now into the window's framebuffer (tests call it between frames).
    void Render();
    /// What the last Render left in the window's framebuffer: the picture the next swap shows.
    PixelBuffer ReadPixels() const;
    /// The size the scene was drawn at in the last Render (the window's at render scale 1).
    glm::ivec2 SceneSize() const { return _sceneSize; }

    /// Milliseconds of wall time the frames drawn while measuring spent in each pass, summed.
    struct PassTimes {
        double shadows = 0.0;  ///< Gathering the draws, then the sun's shadow map.
        double opaque = 0.0;
        double sky = 0.0;
        double transparent = 0.0;
        double post = 0.0;  ///< Post-processing onto the window.
        double interface = 0.0;
        int frames = 0;
    };
    /// While on, every pass ends by waiting for the driver to finish it, so that each pass's time
    /// is its own work and the frame can be profiled pass by pass; this slows the frame a little,
    /// so frame rates are measured with it off. Switching it on clears the times.
    void MeasurePasses(bool on);
    const PassTimes& MeasuredPasses() const { return _passTimes; }

private:
    enum class DrawKind { Mesh, Trail, Particles };
    struct DrawItem {
        const Renderer* renderer;
        const Material* material;
        const GlMesh* mesh;  ///< Meshes only.
        /// The round shape's coarse mesh and its width in the world, where it has one.
        const Mesh* coarse;
        float width;
        DrawKind kind;
        int queue;
        /// Squared, from the camera: to the far corner of the bounds for opaque things, to their
        /// middle for see-through ones.
        float distance;
        engine::Bounds bounds;
    };
    /// A wide convex surface in view (a floor, a wall) drawn in rectangles of the picture: with the
    /// shadow lookups in those where another caster's shadow can fall on it, lit in full without
    /// them in the rest of `whole`. Rectangles are pixels, lowest x, y, then highest (exclusive).
    struct WideReceiver {
        size_t item;  ///< In the opaque draws.
        glm::ivec4 whole;
        size_t firstRect, rectCount;  ///< In _wideRects.
    };
    struct WideRect {
        glm::ivec4 rect;
        bool shadowed;
    };
    /// A run of like tiles growing down row by row while the rows repeat it.
    struct OpenRect {
        int from, to, row;
        bool shadowed;
        bool continued;  ///< By the row being looked at.
    };
    /// Opaque items drawn together: one mesh with one material, or one trail or particle system.
    struct DrawGroup {
        size_t first, end;
        int queue;
        float distance;  ///< Of the nearest item.
    };

    explicit GlRenderer(World& world);
    /// Makes the first frame's pictures and starts clearing them and the window.
    void WarmUp();
    float RenderScale();
    /// The pipeline's samples a pixel, as many as the driver offers at most.
    int SampleCount();
    /// Whether the window has a depth buffer to draw the scene into, asked once.
    bool WindowHasDepth();
    /// Makes the offscreen pictures this frame draws into and lets go of those it does not need
    /// (all of them when it draws into the window); false, said once, when the driver refuses them.
    bool PrepareTargets(glm::ivec2 sceneSize, int samples, bool intoWindow);
    void GatherFrameState(const Camera* camera, glm::ivec2 sceneSize);
    void CollectDrawItems(const Camera& camera);
    /// How many pixels across a thing `width` wide at `bounds` is seen at most.
    float PixelsAcross(const Bounds& bounds, float width) const;
    void RenderShadows();
    /// Finds the wide receivers among the opaque draws and where shadows can fall on them.
    void SplitWideReceivers();
    /// The rectangle of the picture that `points` cover, widened by a pixel; the whole picture when
    /// one of them is not in front of the eye.
    glm::ivec4 PictureRect(std::span<const glm::vec3> points) const;
    /// The picture's rectangle round the points of `box` whose shadow lookups fall in `footprint`
    /// (the map's texture coordinates, lowest u, v, then highest); empty when none do.
    glm::ivec4 ShadowedRect(const Bounds& box, const glm::vec4& footprint) const;
    /// Turns the marked tiles of a wide surface into rectangles of like tiles in _wideRects.
    void TilesToRects(glm::ivec2 tiles, int tile, const glm::ivec4& whole);
    void DrawWide(const DrawItem& item, const WideReceiver& wide);
    /// The rectangle of the picture the background can still show in after the opaque draws: the
    /// whole picture less the bands along its sides that a convex opaque surface (a floor, a wall)
    /// covers edge to edge.
    glm::ivec4 BackgroundRect() const;
    static bool SameDraw(const DrawItem& a, const DrawItem& b);
    /// Draws the items in order; `wide` are those of them drawn in parts, in the same order.
    void DrawItems(const std::vector<DrawItem>& items, std::span<const WideReceiver> wide = {});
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
    GlRenderTarget _picture;   // the scene is drawn into it
    GlRenderTarget _resolved;  // its samples averaged, for post-processing to read
    GlFrameState _frame;
    std::vector<DrawItem> _opaque;  // reused every frame
    std::vector<DrawItem> _transparent;
    std::vector<DrawItem> _casters;
    std::vector<DrawItem> _ordered;
    std::vector<DrawGroup> _groups;
    std::vector<GlInstance> _instances;
    std::vector<WideReceiver> _wide;  // by their place in the opaque draws
    std::vector<WideRect> _wideRects;
    std::vector<glm::vec4> _clusters;   // of casters' footprints in the map
    std::vector<unsigned char> _tiles;  // of one wide surface, 1 where shadows can fall
    std::vector<OpenRect> _openRects;
    glm::ivec2 _screen{0};
    glm::ivec2 _sceneSize{0};
    int _maxSamples = 0;          // the driver's, asked once
    int _windowDepthBits = -1;    // the window's depth buffer's, asked once
    void* _frameFence = nullptr;  // the GLsync of the last frame drawn, until the next one starts
    bool _rendererLooked = false;
    std::string _rendererName;  // GL_RENDERER, which picks the sample count
    const RenderPipelineAsset* _pipeline = nullptr;
    bool _pipelineLooked = false;
    bool _targetFailed = false;
    bool _drawFailed = false;  // an opaque draw of this frame was left out
    bool _measuring = false;
    bool _drewFrame = false;
    bool _held = false;
    PassTimes _passTimes;
};

}  // namespace engine
