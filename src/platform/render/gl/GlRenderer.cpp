#include "platform/render/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>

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
// With no camera the sky is seen from a standing eye looking at the horizon.
constexpr float kDefaultFieldOfView = 60.0f;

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
    if (!PrepareTargets(_sceneSize, SampleCount())) return;
    _picture.Bind();
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _screen.x, _screen.y);
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
}

GlRenderer::~GlRenderer() {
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

bool GlRenderer::PrepareTargets(glm::ivec2 sceneSize, int samples) {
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
    if (!PrepareTargets(_sceneSize, samples)) return;
    // At the window's own size every surface is graded by its own shader and the picture is copied
    // to the window as it is, which spares post-processing's pass over every pixel. (The picture is
    // drawn offscreen rather than in the window itself: a software rasteriser draws into its own
    // buffers faster than into the window's, by more than the copy costs.)
    const bool direct = _sceneSize == _screen;

    const Camera* camera = Camera::Main();
    GatherFrameState(camera, _sceneSize);
    _frame.grade = direct;
    _frame.grading = GlGrading::Of(Volume::Blend(), _screen);
    _opaque.clear();
    _transparent.clear();
    _casters.clear();
    if (camera) {
        CollectDrawItems(*camera);
        RenderShadows();
    }
    endPass(_passTimes.shadows);

    _picture.Bind();
    const glm::vec4 fog = RenderSettings::FogColor();
    glDepthMask(GL_TRUE);
    // The background pass fills every pixel the scene leaves, so the colour needs no clearing when
    // there is one: wherever there is a sky, and always when the picture is graded as it is drawn
    // (the fog colour too must take the vignette pixel by pixel).
    const Material* sky = RenderSettings::Skybox();
    const bool background = sky || direct;
    glClearColor(fog.r, fog.g, fog.b, 1.0f);
    glClear(background ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    _scene->Begin(_frame);
    DrawItems(_opaque);
    _scene->End();
    endPass(_passTimes.opaque);
    // After the opaque scene the background is shaded only where it shows; see-through things
    // blend over it.
    if (background) {
        const glm::vec3 zenith = sky ? glm::vec3(sky->Color()) : glm::vec3(fog);
        _sky->Draw(glm::inverse(_frame.viewProjection), zenith, glm::vec3(fog),
                   direct ? &_frame.grading : nullptr);
    }
    endPass(_passTimes.sky);
    if (!_transparent.empty()) {
        _scene->Begin(_frame);
        DrawItems(_transparent);
        _scene->End();
    }
    endPass(_passTimes.transparent);

    if (direct && _picture.ColorTexture()) {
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
        DrawItem item{renderer, renderer->DrawnMaterial(), nullptr, DrawKind::Mesh, 0, 0.0f, {}};
        if (!item.material) item.material = _fallbackMaterial.get();
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer)) {
            if (mesh->GetMesh().Indices().empty()) continue;
            item.mesh = &_meshes.Get(mesh->GetMesh());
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

GlInstance GlRenderer::InstanceOf(const Renderer& renderer, const Material* material) {
    const glm::mat4& model = renderer.GetTransform().LocalToWorldMatrix();
    return {model, glm::transpose(glm::inverse(glm::mat3(model))),
            material && material->RendererTint() ? renderer.BaseColor() : glm::vec4(1.0f)};
}

void GlRenderer::DrawItems(const std::vector<DrawItem>& items) {
    for (size_t first = 0; first < items.size();) {
        const DrawItem& item = items[first];
        size_t end = first + 1;
        switch (item.kind) {
        case DrawKind::Mesh:
            _instances.clear();
            _instances.push_back(InstanceOf(*item.renderer, item.material));
            for (; end < items.size() && SameDraw(item, items[end]); ++end)
                _instances.push_back(InstanceOf(*items[end].renderer, item.material));
            _meshes.UploadInstances(_instances);
            _scene->DrawMeshes(*item.mesh, *item.material, static_cast<int>(_instances.size()));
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
