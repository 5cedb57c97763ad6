#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>

#include <epoxy/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "platform/core/GeometryUtility.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Volume.h"
#include "platform/render/gl/GlGrading.h"
#include "platform/render/gl/GlPostProcess.h"
#include "platform/render/gl/GlScenePass.h"
#include "platform/render/gl/GlShadowMap.h"
#include "platform/render/gl/GlSky.h"
#include "platform/render/gl/GlUiRenderer.h"
#include "platform/scene/Assets.h"

namespace engine {

namespace {

// Queues above this one are see-through: drawn after all others, far to near.
constexpr int kLastOpaqueQueue = 2500;
// Casters this far beyond the shadowed part of the view, towards the sun, still cast into it.
constexpr float kShadowReachBehind = 40.0f;
// The longest a frame waits for the one before it to be finished (a second, in nanoseconds).
constexpr GLuint64 kFrameWaitNs = 1000000000;
// With no camera the sky is seen from a standing eye looking at the horizon.
constexpr float kDefaultFieldOfView = 60.0f;
// A surface is drawn in parts only where that can spare the shadow lookups of a good share of the
// picture: the pixels it may cover are at least this part of them.
constexpr float kWideShare = 1.0f / 16.0f;
// At most this many wide surfaces a frame are drawn in parts; each one's shadows are gathered from
// every other's.
constexpr size_t kMostWide = 8;
// The other casters are gathered into at most this many rectangles of the map.
constexpr size_t kMostClusters = 64;
// A footprint joins a cluster it overlaps when that widens the cluster by at most this many times
// its own area.
constexpr float kClusterSlack = 1.5f;
// A round shape narrower than this many pixels on screen is drawn with its coarse mesh: its outline
// strays from the fine one's by under half a pixel. Its shadow keeps the fine mesh: the map holds a
// texel covered or not, so any change of outline there moves whole texels of a thin limb's shadow.
constexpr float kCoarseBelowPixels = 12.0f;
// The background is left out only this many pixels inside a surface's edge, which the CPU's sums
// and the rasteriser's may place a little apart.
constexpr float kBackgroundMargin = 2.0f;
// Points nearer the eye than this (in the clip space's w, world units before it) count as behind it.
constexpr float kNearestSeen = 1e-3f;
// A wide surface's rectangle in the picture is cut into tiles of at least this many pixels a side,
// at most this many tiles across, each drawn with the shadow lookups or without.
constexpr int kTilePixels = 16;
constexpr int kMostTiles = 64;
// The corners of a box (bit 0 the high x, bit 1 y, bit 2 z) round each of its six faces.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                 {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
// Lowest x, y then highest; empty until something is added.
constexpr glm::vec4 kNothing(std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                             std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());

glm::vec4 Union(const glm::vec4& a, const glm::vec4& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w)};
}

glm::ivec4 Intersection(const glm::ivec4& a, const glm::ivec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

bool Empty(const glm::ivec4& rect) {
    return rect.x >= rect.z || rect.y >= rect.w;
}

std::array<glm::vec3, 8> Corners(const Bounds& box) {
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i)
        corners[static_cast<size_t>(i)] =
            glm::vec3((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
                      (i & 4) ? box.max.z : box.min.z);
    return corners;
}

// The part of the convex polygon `in` where plane.xyz · p + plane.w >= 0 (at most one corner more).
size_t ClipPolygon(std::span<const glm::vec3> in, const glm::vec4& plane, glm::vec3* out) {
    size_t count = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        const glm::vec3& a = in[i];
        const glm::vec3& b = in[(i + 1) % in.size()];
        const float da = glm::dot(glm::vec3(plane), a) + plane.w;
        const float db = glm::dot(glm::vec3(plane), b) + plane.w;
        if (da >= 0.0f) out[count++] = a;
        if ((da >= 0.0f) != (db >= 0.0f)) out[count++] = a + (b - a) * (da / (da - db));
    }
    return count;
}

int FogModeIndex() {
    if (!RenderSettings::Fog()) return 0;
    switch (RenderSettings::FogMode()) {
    case FogMode::Linear:
        return 1;
    case FogMode::Exponential:
        return 2;
    case FogMode::ExponentialSquared:
        return 3;
    }
    return 0;
}

std::array<glm::vec3, 8> FrustumCorners(const glm::mat4& viewProjection) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    std::array<glm::vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        const glm::vec4 world = inverse * ndc;
        corners[static_cast<size_t>(i)] = glm::vec3(world) / world.w;
    }
    return corners;
}

// Whatever is opaque casts, also when it is drawn late: the preview's copies are opaque but drawn
// after the see-through world (queue 3001) so that they show over it, and their shadows are what
// stands them on the floor. See-through surfaces and the background cast none.
bool CastsShadow(const Material& material, int queue) {
    return material.Shader().Blend() == BlendMode::Opaque && queue > Shader::BackgroundQueue;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::Create(World& world, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(world));
    renderer->WarmUp();
    renderer->_shadows = GlShadowMap::Create(ShadowMapSize, error);
    if (!renderer->_shadows) return nullptr;
    renderer->_sky = GlSky::Create(error);
    if (!renderer->_sky) return nullptr;
    renderer->_scene = GlScenePass::Create(error);
    if (!renderer->_scene) return nullptr;
    renderer->_post = GlPostProcess::Create(error);
    if (!renderer->_post) return nullptr;
    renderer->_ui = GlUiRenderer::Create(error);
    if (!renderer->_ui) return nullptr;
    renderer->_fallbackMaterial = std::make_unique<Material>();
    world.AddSystem(renderer.get());
    return renderer;
}

GlRenderer::GlRenderer(World& world) : _world(world) {}

void GlRenderer::WarmUp() {
    // The first frame's pictures are made and cleared first, and the clears handed to the driver
    // without waiting: a software driver's threads then touch their memory for the first time while
    // the shaders compile and the scenes load, instead of all at once, and slowly, inside the first
    // frame.
    _screen = glm::ivec2(Screen::Width(), Screen::Height());
    _sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(_screen) * RenderScale())), glm::ivec2(1));
    const int samples = SampleCount();
    const bool intoWindow = _sceneSize == _screen && samples == 1 && WindowHasDepth();
    if (!PrepareTargets(_sceneSize, samples, intoWindow)) return;
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    if (!intoWindow) {
        _picture.Bind();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _screen.x, _screen.y);
    glClear(intoWindow ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT);
    glFlush();
}

GlRenderer::~GlRenderer() {
    if (_frameFence) glDeleteSync(static_cast<GLsync>(_frameFence));
    _world.RemoveSystem(this);
}

void GlRenderer::LateFrame(float) {
    // A scene goes live a frame or two after it is asked for, and the main scene asks for its level
    // only once it is live: drawn meanwhile, the menu would stand over an empty sky for a few frames
    // between the loading screen and the level. The first frame is drawn whatever, so the window
    // never starts empty.
    _held = _drewFrame && _world.SceneLoadsUnderway();
    if (_held) return;
    _drewFrame = true;
    Render();
}

float GlRenderer::RenderScale() {
    if (!_pipelineLooked) {
        _pipelineLooked = true;
        std::string error;
        Object* asset = _world.GetAssets().LoadObject(std::string(RenderPipelineAsset::ResourcePath), error);
        _pipeline = dynamic_cast<const RenderPipelineAsset*>(asset);
        if (!_pipeline)
            Log::Warning("the render pipeline settings can't be loaded (" +
                         (asset ? "not a RenderPipelineAsset" : error) + "); drawing at render scale 1");
    }
    return _pipeline ? _pipeline->RenderScale() : 1.0f;
}

void GlRenderer::MeasurePasses(bool on) {
    _measuring = on;
    _passTimes = PassTimes{};
}

int GlRenderer::SampleCount() {
    if (!_rendererLooked) {
        _rendererLooked = true;
        const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        _rendererName = name ? name : "";
    }
    // A graphics card smooths edges almost for free; a rasteriser on the CPU pays for each sample.
    const int wanted = _pipeline ? _pipeline->SampleCountFor(_rendererName) : 1;
    if (wanted <= 1) return 1;
    if (_maxSamples == 0) glGetIntegerv(GL_MAX_SAMPLES, &_maxSamples);
    return std::clamp(wanted, 1, std::max(_maxSamples, 1));
}

bool GlRenderer::WindowHasDepth() {
    if (_windowDepthBits < 0) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint type = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE,
                                              &type);
        GLint bits = 0;
        // Asked only of a depth buffer that is there: of one that is not, GL answers with an error.
        if (type != GL_NONE)
            glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH,
                                                  GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &bits);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        _windowDepthBits = bits;
    }
    return _windowDepthBits >= 16;
}

bool GlRenderer::PrepareTargets(glm::ivec2 sceneSize, int samples, bool intoWindow) {
    if (intoWindow) {
        _picture.Release();
        _resolved.Release();
        _targetFailed = false;
        return true;
    }
    std::string error;
    // At the window's size the picture is final, graded as it is drawn: a byte a channel is all it
    // needs. Otherwise it is half-float for post-processing to grade, and with several samples
    // resolved into a plain one for post-processing to read.
    const bool graded = sceneSize == _screen;
    const auto format = graded ? GlRenderTarget::Format::Bytes : GlRenderTarget::Format::HalfFloat;
    bool made = _picture.Resize(sceneSize, format, samples, true, error);
    if (made && !graded && samples > 1)
        made = _resolved.Resize(sceneSize, GlRenderTarget::Format::HalfFloat, 1, false, error);
    else
        _resolved.Release();
    if (!made) {
        if (!_targetFailed) Log::Error(error);
        _targetFailed = true;
        return false;
    }
    _targetFailed = false;
    return true;
}

void GlRenderer::Render() {
    // One frame at most waits in the driver while the next is drawn. Nothing else holds the game
    // back when the scene goes straight into the window (a window that does not wait for the
    // display, such as the offscreen one, returns from every swap at once), and every frame queued
    // keeps the software rasteriser's whole list of that frame's work: tens of megabytes.
    if (_frameFence) {
        glClientWaitSync(static_cast<GLsync>(_frameFence), GL_SYNC_FLUSH_COMMANDS_BIT, kFrameWaitNs);
        glDeleteSync(static_cast<GLsync>(_frameFence));
        _frameFence = nullptr;
    }
    using Clock = std::chrono::steady_clock;
    Clock::time_point passStart = Clock::now();
    // Ends a pass when measuring: what the driver still has of it is finished first.
    const auto endPass = [&](double& into) {
        if (!_measuring) return;
        glFinish();
        const Clock::time_point now = Clock::now();
        into += std::chrono::duration<double, std::milli>(now - passStart).count();
        passStart = now;
    };
    _screen = glm::ivec2(Screen::Width(), Screen::Height());
    _sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(_screen) * RenderScale())), glm::ivec2(1));
    const int samples = SampleCount();
    // At the window's own size every surface is graded by its own shader, which spares
    // post-processing's pass over every pixel; with one sample a pixel the scene is drawn straight
    // into the window (when it has a depth buffer), which spares the copy of the picture too.
    const bool direct = _sceneSize == _screen;
    const bool intoWindow = direct && samples == 1 && WindowHasDepth();
    if (!PrepareTargets(_sceneSize, samples, intoWindow)) return;

    const Camera* camera = Camera::Main();
    GatherFrameState(camera, _sceneSize);
    _frame.grade = direct;
    _frame.grading = GlGrading::Of(Volume::Blend(), _screen);
    _opaque.clear();
    _transparent.clear();
    _casters.clear();
    _wide.clear();
    if (camera) {
        CollectDrawItems(*camera);
        RenderShadows();
        SplitWideReceivers();
    }
    endPass(_passTimes.shadows);

    if (intoWindow) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _screen.x, _screen.y);
    } else {
        _picture.Bind();
    }
    const glm::vec4 fog = RenderSettings::FogColor();
    glDepthMask(GL_TRUE);
    // The background pass fills every pixel the scene leaves, so the colour needs no clearing when
    // there is one: wherever there is a sky, and always when the picture is graded as it is drawn
    // (the fog colour too must take the vignette pixel by pixel).
    const Material* sky = RenderSettings::Skybox();
    const bool background = sky || direct;
    glClearColor(fog.r, fog.g, fog.b, 1.0f);
    glClear(background ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _drawFailed = false;
    _scene->Begin(_frame);
    DrawItems(_opaque, _wide);
    _scene->End();
    endPass(_passTimes.opaque);
    // After the opaque scene the background is shaded only where it shows; see-through things
    // blend over it.
    if (background) {
        const glm::vec3 zenith = sky ? glm::vec3(sky->Color()) : glm::vec3(fog);
        _sky->Draw(glm::inverse(_frame.viewProjection), zenith, glm::vec3(fog),
                   direct ? &_frame.grading : nullptr, BackgroundRect());
    }
    endPass(_passTimes.sky);
    if (!_transparent.empty()) {
        _scene->Begin(_frame);
        DrawItems(_transparent);
        _scene->End();
    }
    endPass(_passTimes.transparent);

    if (intoWindow) {
        // Finished where it was drawn.
    } else if (direct && _picture.ColorTexture()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _screen.x, _screen.y);
        _post->Copy(_picture.ColorTexture());
    } else if (direct) {
        _picture.Resolve(0);  // several samples a pixel, averaged on the way
    } else {
        if (_resolved.Made()) _picture.Resolve(_resolved.Framebuffer());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, _screen.x, _screen.y);
        _post->Draw((_resolved.Made() ? _resolved : _picture).ColorTexture(), Volume::Blend());
    }
    glViewport(0, 0, _screen.x, _screen.y);
    endPass(_passTimes.post);
    if (UiDrawSource* interface = _world.FindSystem<UiDrawSource>()) _ui->Draw(*interface, _screen);
    endPass(_passTimes.interface);
    _frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    if (_measuring) ++_passTimes.frames;
    _meshes.EndFrame();
}

void GlRenderer::GatherFrameState(const Camera* camera, glm::ivec2 sceneSize) {
    GlFrameState& f = _frame;
    const float aspect = static_cast<float>(sceneSize.x) / static_cast<float>(sceneSize.y);
    if (camera) {
        const Transform& t = camera->GetTransform();
        f.view = camera->ViewMatrix();
        f.projection = camera->ProjectionMatrix();
        f.cameraPosition = t.Position();
        f.cameraRight = t.Right();
        f.cameraUp = t.Up();
    } else {
        f.view = glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f));
        f.projection = glm::perspective(glm::radians(kDefaultFieldOfView), aspect, 0.3f, 1000.0f);
        f.cameraPosition = glm::vec3(0.0f);
        f.cameraRight = glm::vec3(1.0f, 0.0f, 0.0f);
        f.cameraUp = glm::vec3(0.0f, 1.0f, 0.0f);
    }
    f.viewProjection = f.projection * f.view;

    const Light* sun = RenderSettings::Sun();
    f.hasSun = sun != nullptr;
    if (sun) {
        f.sunDirection = glm::normalize(sun->Direction());
        f.sunColor = glm::vec3(sun->Color()) * sun->Intensity();
    }
    f.ambient = glm::vec3(RenderSettings::AmbientLight());
    f.pointLightCount = 0;
    if (const RenderSystem* system = RenderSystem::Find()) {
        for (const Light* light : system->Lights()) {
            if (light->Type() != LightType::Point || f.pointLightCount == GlFrameState::MaxPointLights)
                continue;
            const auto i = static_cast<size_t>(f.pointLightCount++);
            f.pointLights[i] = glm::vec4(light->GetTransform().Position(), std::max(light->Range(), 1e-3f));
            f.pointLightColors[i] = glm::vec3(light->Color()) * light->Intensity();
        }
    }

    f.fogMode = FogModeIndex();
    f.fogColor = glm::vec3(RenderSettings::FogColor());
    f.fogStart = RenderSettings::FogStartDistance();
    f.fogEnd = RenderSettings::FogEndDistance();
    f.fogDensity = RenderSettings::FogDensity();
    f.hasShadow = false;
}

void GlRenderer::CollectDrawItems(const Camera& camera) {
    const RenderSystem* system = RenderSystem::Find();
    if (!system) return;
    const bool shadows = _frame.hasSun;
    if (shadows) {
        const float far = std::min(camera.FarClipPlane(), ShadowDistance);
        const float near = std::min(camera.NearClipPlane(), far * 0.5f);
        const float aspect = static_cast<float>(_sceneSize.x) / static_cast<float>(_sceneSize.y);
        const glm::mat4 slice = camera.ProjectionMatrix(aspect, near, far) * _frame.view;
        _shadows->Fit(FrustumCorners(slice), _frame.sunDirection, kShadowReachBehind);
    }
    const auto planes = camera.FrustumPlanes();
    const glm::vec3 eye = camera.GetTransform().Position();
    for (const Renderer* renderer : system->Renderers()) {
        DrawItem item{renderer, renderer->DrawnMaterial(), nullptr, nullptr, 0.0f, DrawKind::Mesh, 0, 0.0f,
                      {}};
        if (!item.material) item.material = _fallbackMaterial.get();
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
            if (mesh->GetMesh().Indices().empty()) continue;
            item.mesh = &_meshes.Get(mesh->GetMesh());
            item.coarse = mesh->CoarseMesh();
            if (item.coarse) {
                // Scaled, the shape is as wide as its widest axis makes it.
                const glm::mat4& model = renderer->GetTransform().LocalToWorldMatrix();
                const float scale =
                    std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                              glm::length(glm::vec3(model[2]))});
                item.width = mesh->RoundWidth() * scale;
            }
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(renderer)) {
            if (trail->PositionCount() < 2) continue;
            item.kind = DrawKind::Trail;
        } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(renderer)) {
            if (particles->Particles().empty()) continue;
            item.kind = DrawKind::Particles;
        } else {
            continue;
        }
        item.bounds = renderer->Bounds();
        // The renderer may draw a shared material in a queue of its own (the preview's copies).
        item.queue = renderer->RenderQueueFor(*item.material);
        const bool mesh = item.kind == DrawKind::Mesh;
        // Whether it casts is known once every receiver is in; a caster out of view still can.
        if (shadows && mesh && CastsShadow(*item.material, item.queue)) _casters.push_back(item);
        if (!GeometryUtility::TestPlanesAABB(planes, item.bounds)) continue;
        if (shadows && mesh && item.material->Shader().Lit()) _shadows->Cover(item.bounds);
        if (item.coarse && PixelsAcross(item.bounds, item.width) < kCoarseBelowPixels)
            item.mesh = &_meshes.Get(*item.coarse);
        if (item.queue <= kLastOpaqueQueue) {
            // The far side of the box: a floor under everything is drawn after what stands on it.
            const glm::vec3 far = glm::max(glm::abs(item.bounds.min - eye), glm::abs(item.bounds.max - eye));
            item.distance = glm::dot(far, far);
            _opaque.push_back(item);
        } else {
            const glm::vec3 toCentre = item.bounds.Center() - eye;
            item.distance = glm::dot(toCentre, toCentre);
            _transparent.push_back(item);
        }
    }
    if (shadows) {
        _shadows->Settle();
        std::erase_if(_casters, [this](const DrawItem& caster) { return !_shadows->Casts(caster.bounds); });
    }

    // Copies of one mesh with one material become one instanced draw, its copies near to far. The
    // draws then go in the order of their nearest copies, so what stands in front is mostly drawn
    // before what it hides, whose hidden pixels the depth test then skips without shading them.
    std::sort(_opaque.begin(), _opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.material != b.material) return std::less<>()(a.material, b.material);
        if (a.mesh != b.mesh) return std::less<>()(a.mesh, b.mesh);
        return a.distance < b.distance;
    });
    _groups.clear();
    for (size_t first = 0; first < _opaque.size();) {
        size_t end = first + 1;
        if (_opaque[first].kind == DrawKind::Mesh)
            while (end < _opaque.size() && SameDraw(_opaque[first], _opaque[end])) ++end;
        _groups.push_back({first, end, _opaque[first].queue, _opaque[first].distance});
        first = end;
    }
    std::stable_sort(_groups.begin(), _groups.end(), [](const DrawGroup& a, const DrawGroup& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance < b.distance;
    });
    _ordered.clear();
    for (const DrawGroup& group : _groups)
        _ordered.insert(_ordered.end(), _opaque.begin() + static_cast<std::ptrdiff_t>(group.first),
                        _opaque.begin() + static_cast<std::ptrdiff_t>(group.end));
    _opaque.swap(_ordered);

    // See-through things must go far to near; those at equal distances keep their activation order,
    // so they do not swap from frame to frame.
    std::stable_sort(_transparent.begin(), _transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        return a.queue != b.queue ? a.queue < b.queue : a.distance > b.distance;
    });
}

float GlRenderer::PixelsAcross(const Bounds& bounds, float width) const {
    const glm::mat4& vp = _frame.viewProjection;
    const glm::vec4 depth(vp[0][3], vp[1][3], vp[2][3], vp[3][3]);
    // Pixels a world unit at a depth of one: the projection's vertical scale over half the height.
    const float scale = _frame.projection[1][1] * 0.5f * static_cast<float>(_sceneSize.y);
    // An orthographic view shows everything at one size.
    if (_frame.projection[2][3] == 0.0f) return width * scale;
    // At its nearest the box's point is no nearer than its centre less half its diagonal.
    const float nearest = glm::dot(glm::vec3(depth), bounds.Center()) + depth.w -
                          glm::length(glm::vec3(depth)) * 0.5f * glm::length(bounds.Size());
    if (nearest <= kNearestSeen) return std::numeric_limits<float>::max();
    return width * scale / nearest;
}

bool GlRenderer::SameDraw(const DrawItem& a, const DrawItem& b) {
    return a.kind == DrawKind::Mesh && b.kind == DrawKind::Mesh && a.mesh == b.mesh &&
           a.material == b.material;
}

void GlRenderer::RenderShadows() {
    if (!_frame.hasSun || _casters.empty()) return;
    std::sort(_casters.begin(), _casters.end(),
              [](const DrawItem& a, const DrawItem& b) { return std::less<>()(a.mesh, b.mesh); });
    _shadows->Begin();
    for (size_t first = 0; first < _casters.size();) {
        size_t end = first;
        _instances.clear();
        // Depth alone goes into the map: the copies need their places, not their normals or tints.
        for (; end < _casters.size() && _casters[end].mesh == _casters[first].mesh; ++end)
            _instances.push_back({_casters[end].renderer->GetTransform().LocalToWorldMatrix()});
        _meshes.UploadInstances(_instances);
        _shadows->Draw(*_casters[first].mesh, static_cast<int>(_instances.size()));
        first = end;
    }
    _shadows->End();
    _frame.hasShadow = true;
    _frame.shadowMatrix = _shadows->ShadowMatrix();
    _frame.shadowTexture = _shadows->Texture();
    _frame.shadowMapSize = _shadows->TextureSize();
    _frame.shadowTexelSize = _shadows->TexelWorldSize();
}

void GlRenderer::SplitWideReceivers() {
    if (!_frame.hasShadow) return;
    const glm::ivec4 picture(0, 0, _sceneSize.x, _sceneSize.y);
    const float least = kWideShare * static_cast<float>(_sceneSize.x) * static_cast<float>(_sceneSize.y);
    for (size_t i = 0; i < _opaque.size() && _wide.size() < kMostWide; ++i) {
        const DrawItem& item = _opaque[i];
        // A convex surface casts no shadow on itself, so where no other caster's can fall the sun
        // lights it in full. Copies drawn together in one instanced draw stay together.
        if (item.kind != DrawKind::Mesh || !item.mesh->convex || !item.material->Shader().Lit()) continue;
        if ((i > 0 && SameDraw(_opaque[i - 1], item)) ||
            (i + 1 < _opaque.size() && SameDraw(item, _opaque[i + 1])))
            continue;
        const glm::ivec4 whole = Intersection(PictureRect(Corners(item.bounds)), picture);
        if (Empty(whole) ||
            static_cast<float>(whole.z - whole.x) * static_cast<float>(whole.w - whole.y) < least)
            continue;
        _wide.push_back({i, whole, 0, 0});
    }
    if (_wide.empty()) return;

    // Where in the map the other casters can be found: the wide surfaces' own footprints one by
    // one, since each is left out of its own, and the rest gathered into a few clusters (the
    // parts of one humanoid, a crowd standing close) that each shade a compact patch.
    std::array<glm::vec4, kMostWide> own;
    own.fill(kNothing);
    _clusters.clear();
    for (const DrawItem& caster : _casters) {
        const glm::vec4 footprint = _shadows->Footprint(caster.bounds);
        const auto wide = std::find_if(_wide.begin(), _wide.end(), [&](const WideReceiver& w) {
            return _opaque[w.item].renderer == caster.renderer;
        });
        if (wide != _wide.end()) {
            own[static_cast<size_t>(wide - _wide.begin())] = footprint;
            continue;
        }
        // Into a cluster it overlaps when that widens the cluster by little more than the footprint
        // itself: the parts of one humanoid gather, a crowd does not, whose box in the map would be
        // mostly empty floor.
        const auto area = [](const glm::vec4& r) { return (r.z - r.x) * (r.w - r.y); };
        const auto joins = [&](const glm::vec4& c) {
            return c.x <= footprint.z && footprint.x <= c.z && c.y <= footprint.w && footprint.y <= c.w &&
                   area(Union(c, footprint)) <= area(c) + kClusterSlack * area(footprint);
        };
        auto cluster = std::find_if(_clusters.begin(), _clusters.end(), joins);
        if (cluster == _clusters.end() && _clusters.size() < kMostClusters) {
            _clusters.push_back(footprint);
            continue;
        }
        if (cluster == _clusters.end()) {
            // Full: into the one it widens least.
            const auto growth = [&](const glm::vec4& c) { return area(Union(c, footprint)) - area(c); };
            cluster = std::min_element(
                _clusters.begin(), _clusters.end(),
                [&](const glm::vec4& a, const glm::vec4& b) { return growth(a) < growth(b); });
        }
        *cluster = Union(*cluster, footprint);
    }

    _wideRects.clear();
    for (size_t w = 0; w < _wide.size(); ++w) {
        WideReceiver& wide = _wide[w];
        const glm::ivec4& whole = wide.whole;
        const glm::ivec2 extent(whole.z - whole.x, whole.w - whole.y);
        const int tile = std::max(kTilePixels, (std::max(extent.x, extent.y) + kMostTiles - 1) / kMostTiles);
        const glm::ivec2 tiles((extent + tile - 1) / tile);
        _tiles.assign(static_cast<size_t>(tiles.x * tiles.y), 0);
        const auto mark = [&](const glm::vec4& footprint) {
            const glm::ivec4 rect = Intersection(ShadowedRect(_opaque[wide.item].bounds, footprint), whole);
            if (Empty(rect)) return;
            for (int y = (rect.y - whole.y) / tile; y <= (rect.w - 1 - whole.y) / tile; ++y)
                for (int x = (rect.x - whole.x) / tile; x <= (rect.z - 1 - whole.x) / tile; ++x)
                    _tiles[static_cast<size_t>(y * tiles.x + x)] = 1;
        };
        for (const glm::vec4& cluster : _clusters) mark(cluster);
        for (size_t other = 0; other < _wide.size(); ++other)
            if (other != w && own[other].x <= own[other].z) mark(own[other]);
        wide.firstRect = _wideRects.size();
        TilesToRects(tiles, tile, whole);
        wide.rectCount = _wideRects.size() - wide.firstRect;
    }
    // One whose shadows may fall anywhere on it is drawn whole, as any other.
    std::erase_if(_wide, [this](const WideReceiver& w) {
        return w.rectCount == 1 && _wideRects[w.firstRect].shadowed;
    });
}

glm::ivec4 GlRenderer::ShadowedRect(const Bounds& box, const glm::vec4& footprint) const {
    // The points of the box whose lookups fall in that rectangle of the map: the box cut by the
    // four planes along the sunlight that bound it. Every corner of the cut lies on a face of the
    // box, the planes being parallel to one line, so the cut faces hold them all.
    const glm::mat4& toMap = _frame.shadowMatrix;
    const glm::vec4 u(toMap[0][0], toMap[1][0], toMap[2][0], toMap[3][0]);
    const glm::vec4 v(toMap[0][1], toMap[1][1], toMap[2][1], toMap[3][1]);
    const std::array<glm::vec4, 4> planes = {
        glm::vec4(glm::vec3(u), u.w - footprint.x), glm::vec4(-glm::vec3(u), footprint.z - u.w),
        glm::vec4(glm::vec3(v), v.w - footprint.y), glm::vec4(-glm::vec3(v), footprint.w - v.w)};
    const std::array<glm::vec3, 8> corners = Corners(box);
    std::array<glm::vec3, 6 * 8> cut{};
    size_t count = 0;
    for (const auto& face : kBoxFaces) {
        std::array<glm::vec3, 8> polygon{}, clipped{};
        size_t sides = 4;
        for (size_t c = 0; c < 4; ++c) polygon[c] = corners[static_cast<size_t>(face[c])];
        for (const glm::vec4& plane : planes) {
            sides = ClipPolygon(std::span<const glm::vec3>(polygon.data(), sides), plane, clipped.data());
            polygon = clipped;
        }
        for (size_t c = 0; c < sides; ++c) cut[count++] = polygon[c];
    }
    if (count == 0) return glm::ivec4(0);
    // The part behind the eye is not seen. The cut is convex, so the part in front is spanned by
    // its corners in front and the points where the lines from those to the corners behind cross
    // the plane just before the eye.
    const glm::vec4 depth(_frame.viewProjection[0][3], _frame.viewProjection[1][3],
                          _frame.viewProjection[2][3], _frame.viewProjection[3][3]);
    const auto ahead = [&](const glm::vec3& p) {
        return glm::dot(glm::vec3(depth), p) + depth.w - kNearestSeen;
    };
    std::array<glm::vec3, 6 * 8> front{}, behind{};
    size_t fronts = 0, behinds = 0;
    for (size_t i = 0; i < count; ++i) (ahead(cut[i]) >= 0.0f ? front[fronts++] : behind[behinds++]) = cut[i];
    if (fronts == 0) return glm::ivec4(0);
    if (behinds == 0) return PictureRect(std::span<const glm::vec3>(front.data(), fronts));
    glm::ivec4 rect = PictureRect(std::span<const glm::vec3>(front.data(), fronts));
    for (size_t f = 0; f < fronts; ++f) {
        const float da = ahead(front[f]);
        for (size_t b = 0; b < behinds; ++b) {
            const glm::vec3 crossing = front[f] + (behind[b] - front[f]) * (da / (da - ahead(behind[b])));
            const glm::ivec4 at = PictureRect(std::span<const glm::vec3>(&crossing, 1));
            rect = {std::min(rect.x, at.x), std::min(rect.y, at.y), std::max(rect.z, at.z),
                    std::max(rect.w, at.w)};
        }
    }
    return rect;
}

void GlRenderer::TilesToRects(glm::ivec2 tiles, int tile, const glm::ivec4& whole) {
    // Runs of like tiles along each row; a run that the next row repeats exactly grows down into it.
    _openRects.clear();
    const auto close = [&](const OpenRect& open, int endRow) {
        _wideRects.push_back({glm::ivec4(whole.x + open.from * tile, whole.y + open.row * tile,
                                         std::min(whole.x + open.to * tile, whole.z),
                                         std::min(whole.y + endRow * tile, whole.w)),
                              open.shadowed});
    };
    for (int y = 0; y < tiles.y; ++y) {
        for (OpenRect& open : _openRects) open.continued = false;
        for (int x = 0; x < tiles.x;) {
            const bool shadowed = _tiles[static_cast<size_t>(y * tiles.x + x)] != 0;
            int to = x + 1;
            while (to < tiles.x && (_tiles[static_cast<size_t>(y * tiles.x + to)] != 0) == shadowed) ++to;
            const auto same = std::find_if(_openRects.begin(), _openRects.end(), [&](const OpenRect& o) {
                return !o.continued && o.from == x && o.to == to && o.shadowed == shadowed;
            });
            if (same != _openRects.end())
                same->continued = true;
            else
                _openRects.push_back({x, to, y, shadowed, true});
            x = to;
        }
        std::erase_if(_openRects, [&](const OpenRect& o) {
            if (o.continued) return false;
            close(o, y);
            return true;
        });
    }
    for (const OpenRect& open : _openRects) close(open, tiles.y);
}

glm::ivec4 GlRenderer::PictureRect(std::span<const glm::vec3> points) const {
    const glm::ivec4 picture(0, 0, _sceneSize.x, _sceneSize.y);
    glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const glm::vec3& p : points) {
        const glm::vec4 clip = _frame.viewProjection * glm::vec4(p, 1.0f);
        if (clip.w <= 1e-5f) return picture;
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        low = glm::min(low, ndc);
        high = glm::max(high, ndc);
    }
    if (low.x > high.x) return glm::ivec4(0);
    const glm::vec2 size(_sceneSize);
    // A pixel past each side: rasterising covers the pixels whose centres the triangles hold.
    const glm::vec2 from = glm::clamp(glm::floor((low * 0.5f + 0.5f) * size) - 1.0f, glm::vec2(0.0f), size);
    const glm::vec2 to = glm::clamp(glm::ceil((high * 0.5f + 0.5f) * size) + 1.0f, glm::vec2(0.0f), size);
    return {static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x),
            static_cast<int>(to.y)};
}

void GlRenderer::DrawWide(const DrawItem& item, const WideReceiver& wide) {
    _instances.clear();
    _instances.push_back(InstanceOf(*item.renderer, item.material));
    _meshes.UploadInstances(_instances);
    glEnable(GL_SCISSOR_TEST);
    // The shadowed parts first, then the rest: one change of program between them.
    for (const bool shadowed : {true, false}) {
        for (size_t i = wide.firstRect; i < wide.firstRect + wide.rectCount; ++i) {
            const WideRect& part = _wideRects[i];
            if (part.shadowed != shadowed) continue;
            glScissor(part.rect.x, part.rect.y, part.rect.z - part.rect.x, part.rect.w - part.rect.y);
            if (!_scene->DrawMeshes(*item.mesh, *item.material, 1, shadowed)) _drawFailed = true;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

glm::ivec4 GlRenderer::BackgroundRect() const {
    const glm::ivec4 picture(0, 0, _sceneSize.x, _sceneSize.y);
    if (_drawFailed) return picture;
    const glm::vec2 size(_sceneSize);
    const float least = kWideShare * size.x * size.y;
    // Lowest x, y then highest, shrunk as surfaces are found to cover its sides.
    glm::vec4 open(0.0f, 0.0f, size.x, size.y);
    for (const DrawItem& item : _opaque) {
        if (item.kind != DrawKind::Mesh || !item.mesh->convex ||
            item.material->Shader().Blend() != BlendMode::Opaque)
            continue;
        const glm::ivec4 box = Intersection(PictureRect(Corners(item.bounds)), picture);
        if (Empty(box) || static_cast<float>(box.z - box.x) * static_cast<float>(box.w - box.y) < least)
            continue;
        const Mesh& mesh = static_cast<const MeshRenderer&>(*item.renderer).GetMesh();
        const glm::mat4 toClip = _frame.viewProjection * item.renderer->GetTransform().LocalToWorldMatrix();
        // Where the surface meets four lines just outside the open rectangle's sides: along the left
        // and right ones (y from, to), along the bottom and top ones (x from, to). The faces it shows
        // make up a convex shape on screen, so each line crosses it once.
        std::array<glm::vec2, 4> spans;
        spans.fill({std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()});
        const std::array<float, 4> lines = {open.x - kBackgroundMargin, open.z + kBackgroundMargin,
                                            open.y - kBackgroundMargin, open.w + kBackgroundMargin};
        const std::vector<uint32_t>& indices = mesh.Indices();
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            std::array<glm::vec4, 5> clip{}, cut{};
            for (size_t c = 0; c < 3; ++c)
                clip[c] = toClip * glm::vec4(mesh.Positions()[indices[t + c]], 1.0f);
            // What lies between the near and far planes is drawn.
            size_t count = 3;
            for (const float side : {1.0f, -1.0f}) {
                size_t kept = 0;
                for (size_t i = 0; i < count; ++i) {
                    const glm::vec4& a = clip[i];
                    const glm::vec4& b = clip[(i + 1) % count];
                    const float da = a.w + side * a.z, db = b.w + side * b.z;
                    if (da >= 0.0f) cut[kept++] = a;
                    if ((da >= 0.0f) != (db >= 0.0f)) cut[kept++] = a + (b - a) * (da / (da - db));
                }
                count = kept;
                clip = cut;
            }
            if (count < 3) continue;
            std::array<glm::vec2, 5> at{};
            float area = 0.0f;
            for (size_t i = 0; i < count; ++i)
                at[i] = (glm::vec2(clip[i]) / std::max(clip[i].w, kNearestSeen) * 0.5f + 0.5f) * size;
            for (size_t i = 0; i < count; ++i) {
                const glm::vec2& a = at[i];
                const glm::vec2& b = at[(i + 1) % count];
                area += a.x * b.y - b.x * a.y;
            }
            // The camera's view mirrors z, so faces shown arrive clockwise; the others are culled.
            if (area >= 0.0f) continue;
            for (size_t i = 0; i < count; ++i) {
                const glm::vec2& a = at[i];
                const glm::vec2& b = at[(i + 1) % count];
                for (size_t line = 0; line < 4; ++line) {
                    const int along = line < 2 ? 0 : 1;  // the coordinate the line fixes
                    const float da = a[along] - lines[line], db = b[along] - lines[line];
                    // A corner on the line counts once, as the start of its edge.
                    float where = a[1 - along];
                    if (da != 0.0f) {
                        if (db == 0.0f || (da > 0.0f) == (db > 0.0f)) continue;
                        where += (b[1 - along] - a[1 - along]) * (da / (da - db));
                    }
                    spans[line] = {std::min(spans[line].x, where), std::max(spans[line].y, where)};
                }
            }
        }
        // Rows covered from the left line to the right one, columns from the bottom one to the top.
        const glm::vec2 rows(std::max(spans[0].x, spans[1].x), std::min(spans[0].y, spans[1].y));
        const glm::vec2 columns(std::max(spans[2].x, spans[3].x), std::min(spans[2].y, spans[3].y));
        if (rows.x <= rows.y) {
            if (rows.x <= open.y) open.y = std::max(open.y, std::floor(rows.y - kBackgroundMargin));
            if (rows.y >= open.w) open.w = std::min(open.w, std::ceil(rows.x + kBackgroundMargin));
        }
        if (columns.x <= columns.y) {
            if (columns.x <= open.x) open.x = std::max(open.x, std::floor(columns.y - kBackgroundMargin));
            if (columns.y >= open.z) open.z = std::min(open.z, std::ceil(columns.x + kBackgroundMargin));
        }
    }
    return glm::ivec4(open);
}

GlInstance GlRenderer::InstanceOf(const Renderer& renderer, const Material* material) {
    const glm::mat4& model = renderer.GetTransform().LocalToWorldMatrix();
    return {model, glm::transpose(glm::inverse(glm::mat3(model))),
            material && material->RendererTint() ? renderer.BaseColor() : glm::vec4(1.0f)};
}

void GlRenderer::DrawItems(const std::vector<DrawItem>& items, std::span<const WideReceiver> wide) {
    size_t nextWide = 0;
    for (size_t first = 0; first < items.size();) {
        const DrawItem& item = items[first];
        size_t end = first + 1;
        if (nextWide < wide.size() && wide[nextWide].item == first) {
            DrawWide(item, wide[nextWide++]);
            first = end;
            continue;
        }
        switch (item.kind) {
        case DrawKind::Mesh:
            _instances.clear();
            _instances.push_back(InstanceOf(*item.renderer, item.material));
            for (; end < items.size() && SameDraw(item, items[end]); ++end)
                _instances.push_back(InstanceOf(*items[end].renderer, item.material));
            _meshes.UploadInstances(_instances);
            if (!_scene->DrawMeshes(*item.mesh, *item.material, static_cast<int>(_instances.size())))
                _drawFailed = true;
            break;
        case DrawKind::Trail:
            _scene->DrawTrail(static_cast<const TrailRenderer&>(*item.renderer), *item.material);
            break;
        case DrawKind::Particles:
            _scene->DrawParticles(static_cast<const ParticleSystem&>(*item.renderer), *item.material);
            break;
        }
        first = end;
    }
}

PixelBuffer GlRenderer::ReadPixels() const {
    PixelBuffer pixels;
    pixels.width = _screen.x;
    pixels.height = _screen.y;
    pixels.rgba.resize(static_cast<size_t>(_screen.x) * static_cast<size_t>(_screen.y) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _screen.x, _screen.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
    return pixels;
}

}  // namespace engine
