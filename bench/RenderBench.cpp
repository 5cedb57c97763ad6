#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/HumanBone.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "platform/app/Window.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderPipelineAsset.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/Volume.h"
#include "platform/render/VolumeProfile.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"

// One frame drawn by the GL renderer through SDL's offscreen driver (Mesa) at 1280 x 720: thirty
// humanoids standing in a crowd on a ground plane, lit by the sun with its shadow map, in fog under
// a gradient sky, then post-processing. The humanoids are the game's enemy prefab when it loads,
// else mannequins of the same twelve bone shapes; the label says which. The frame ends with
// glFinish, so the time is the GPU's work too, not just the commands' submission.
//
// With effects:1 the frame also carries what a busy fight adds: sparks bursting over the crowd,
// arrows in flight with their trails, and the picture halfway through a change of look (the game's
// play and drawing profiles on two volumes, blended).

using namespace engine;

namespace {

constexpr int kHumanoids = 30;
constexpr int kColumns = 6;
constexpr int kBursts = 8;
constexpr int kArrows = 6;

struct BoneShape {
    HumanBone bone;
    PrimitiveType shape;
    glm::vec3 size;  // boxes
    float radius;    // round shapes
    float height;
    float offsetY;  // from the bone's origin along its length
};

// The standard mannequin's segments, each hanging from its bone as the prefab's shapes do.
constexpr BoneShape kMannequin[] = {
    {HumanBone::Pelvis, PrimitiveType::Box, {0.3f, 0.18f, 0.2f}, 0, 0, 0.0f},
    {HumanBone::Spine, PrimitiveType::Box, {0.28f, 0.22f, 0.18f}, 0, 0, 0.11f},
    {HumanBone::Chest, PrimitiveType::Box, {0.36f, 0.28f, 0.22f}, 0, 0, 0.14f},
    {HumanBone::Head, PrimitiveType::Sphere, {}, 0.12f, 0, 0.13f},
    {HumanBone::UpperArmLeft, PrimitiveType::Capsule, {}, 0.05f, 0.28f, -0.14f},
    {HumanBone::LowerArmLeft, PrimitiveType::Capsule, {}, 0.045f, 0.26f, -0.13f},
    {HumanBone::UpperArmRight, PrimitiveType::Capsule, {}, 0.05f, 0.28f, -0.14f},
    {HumanBone::LowerArmRight, PrimitiveType::Capsule, {}, 0.045f, 0.26f, -0.13f},
    {HumanBone::UpperLegLeft, PrimitiveType::Capsule, {}, 0.07f, 0.44f, -0.22f},
    {HumanBone::LowerLegLeft, PrimitiveType::Capsule, {}, 0.06f, 0.44f, -0.22f},
    {HumanBone::UpperLegRight, PrimitiveType::Capsule, {}, 0.07f, 0.44f, -0.22f},
    {HumanBone::LowerLegRight, PrimitiveType::Capsule, {}, 0.06f, 0.44f, -0.22f},
};

void BuildMannequin(GameObject& root, Material* material) {
    HumanoidSkeleton* skeleton = HumanoidSkeleton::BuildStandard(root);
    for (const BoneShape& s : kMannequin) {
        GameObject* shape = GameObject::Create("Shape", skeleton->Bone(s.bone));
        shape->GetTransform().SetLocalPosition({0.0f, s.offsetY, 0.0f});
        auto* renderer = shape->AddComponent<MeshRenderer>();
        renderer->SetShape(s.shape);
        renderer->SetSize(s.size);
        renderer->SetRadius(s.radius);
        renderer->SetHeight(s.height);
        renderer->SetMaterial(material);
    }
    // A bent arm and leg, so the bones' own rotations are part of what is drawn.
    skeleton->Bone(HumanBone::UpperArmRight)->SetLocalEulerAngles({-40.0f, 0.0f, 10.0f});
    skeleton->Bone(HumanBone::LowerLegLeft)->SetLocalEulerAngles({30.0f, 0.0f, 0.0f});
}

struct CrowdScene {
    std::unique_ptr<Window> window;
    std::unique_ptr<World> world;
    std::unique_ptr<GlRenderer> renderer;
    Material ground;
    Material body;
    Material sky;
    Material spark;
    Material trail;
    std::string humanoids;
};

/// Sparks over the crowd, arrows with trails, and two looks blending.
void AddEffects(CrowdScene& s) {
    s.spark.SetShader("Particles/Additive");
    s.spark.SetColor({1.0f, 0.8f, 0.35f, 1});
    s.trail.SetShader("Unlit/Transparent");
    s.trail.SetColor({1.0f, 1.0f, 1.0f, 0.6f});
    for (int i = 0; i < kBursts; ++i) {
        GameObject* burst = GameObject::Create("Sparks");
        burst->GetTransform().SetPosition(
            {static_cast<float>(i % 4) * 2.5f - 3.75f, 1.2f, static_cast<float>(i / 4) * 3.0f + 1.0f});
        burst->GetTransform().SetRotation(Transform::LookRotation({0.0f, 1.0f, 0.0f}));
        auto* particles = burst->AddComponent<ParticleSystem>();
        particles->SetMaterial(&s.spark);
        particles->SetLooping(true);
        particles->SetBurstCount(24);
        particles->SetRateOverTime(40.0f);
        particles->SetStartLifetime(0.8f);
        particles->SetStartSpeed(3.0f);
        particles->SetStartSize(0.12f);
        particles->SetShapeAngle(60.0f);
        particles->SetGravityModifier(0.5f);
        particles->Play();
    }
    for (int i = 0; i < kArrows; ++i) {
        GameObject* arrow = GameObject::Create("Arrow");
        auto* mesh = arrow->AddComponent<MeshRenderer>();
        mesh->SetShape(PrimitiveType::Box);
        mesh->SetSize({0.04f, 0.04f, 0.6f});
        mesh->SetMaterial(&s.body);
        auto* trail = arrow->AddComponent<TrailRenderer>();
        trail->SetMaterial(&s.trail);
        trail->SetTime(10.0f);
        trail->SetStartWidth(0.08f);
        const float x = static_cast<float>(i) * 1.4f - 3.5f;
        for (int step = 0; step <= 20; ++step) {
            const glm::vec3 at(x, 1.4f, static_cast<float>(step) * 0.3f - 2.0f);
            arrow->GetTransform().SetPosition(at);
            trail->AddPosition(at);
        }
    }
    const char* looks[] = {"PostProcessing/Game", "PostProcessing/Draw"};
    for (int i = 0; i < 2; ++i) {
        auto* volume = GameObject::Create("Look")->AddComponent<Volume>();
        volume->SetPriority(static_cast<float>(i));
        volume->SetWeight(i == 0 ? 1.0f : 0.5f);
        volume->SetProfile(Assets::Load<VolumeProfile>(looks[i]));
    }
}

bool Build(CrowdScene& s, bool effects, int samples, std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    s.window = Window::Open({1280, 720, "bench"}, error);
    if (!s.window) return false;
    s.world = std::make_unique<World>();
    s.renderer = GlRenderer::Create(*s.world, error);
    if (!s.renderer) return false;
    auto* pipeline = Assets::Load<RenderPipelineAsset>(std::string(RenderPipelineAsset::ResourcePath));
    if (!pipeline) {
        error = "no render pipeline settings";
        return false;
    }
    pipeline->SetMsaaSampleCount(samples);

    s.ground.SetColor({0.55f, 0.7f, 0.45f, 1});
    s.body.SetColor({0.8f, 0.35f, 0.3f, 1});
    s.sky.SetColor({0.25f, 0.5f, 0.95f, 1});
    s.sky.SetShader("Skybox/Gradient");
    RenderSettings::SetSkybox(&s.sky);
    RenderSettings::SetFogColor({0.75f, 0.82f, 0.9f, 1});
    RenderSettings::SetAmbientLight({0.35f, 0.37f, 0.42f, 1});

    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform().SetPosition({0.0f, 5.0f, -9.0f});
    camera->GetTransform().LookAt({0.0f, 1.0f, 3.0f});
    camera->AddComponent<Camera>();
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetRotation(Transform::LookRotation({0.4f, -1.0f, 0.6f}));
    sun->AddComponent<Light>()->SetColor({1.0f, 0.95f, 0.85f, 1});
    auto* ground = GameObject::Create("Ground")->AddComponent<MeshRenderer>();
    ground->SetShape(PrimitiveType::Plane);
    ground->SetSize({60.0f, 1.0f, 60.0f});
    ground->SetMaterial(&s.ground);
    // The enemies' bodies fall under gravity during the warm-up steps: without ground to stand on
    // they would sink into it and the frame would draw them cut off at the knees.
    auto* floor = ground->GetGameObject().AddComponent<BoxCollider>();
    floor->SetSize({60.0f, 1.0f, 60.0f});
    floor->SetCenter({0.0f, -0.5f, 0.0f});

    std::string prefabError;
    const GameObject* prefab = s.world->GetAssets().LoadPrefab("NPC/Enemy", prefabError);
    s.humanoids = prefab ? "NPC/Enemy prefab" : "mannequins (" + prefabError + ")";
    for (int i = 0; i < kHumanoids; ++i) {
        const glm::vec3 at(static_cast<float>(i % kColumns - kColumns / 2) * 1.5f, 0.0f,
                           static_cast<float>(i / kColumns) * 1.6f);
        const glm::quat facing = glm::angleAxis(glm::radians(180.0f + static_cast<float>(i * 37 % 60 - 30)),
                                                glm::vec3(0.0f, 1.0f, 0.0f));
        if (prefab) {
            Instantiate(*prefab, at, facing);
        } else {
            GameObject* root = GameObject::Create("Mannequin");
            root->GetTransform().SetPositionAndRotation(at, facing);
            BuildMannequin(*root, &s.body);
        }
    }
    if (effects) AddEffects(s);
    s.world->Step(30);  // animators pose, meshes are uploaded, the sparks fill out
    return true;
}

// One whole frame, the driver's work included; a function of its own so that an instruction
// profiler (valgrind --tool=callgrind --toggle-collect=*DrawFrame*) can count exactly the frames
// measured, none of the setting up.
[[gnu::noinline]] void DrawFrame(GlRenderer& renderer) {
    renderer.Render();
    glFinish();
}

void BM_RenderFrame(benchmark::State& state) {
    Log::SetMinimumEchoLevel(LogLevel::Error);
    CrowdScene scene;
    std::string error;
    const bool effects = state.range(0) != 0;
    const int samples = static_cast<int>(state.range(1));
    if (!Build(scene, effects, samples, error)) {
        state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
        return;
    }
    timespec cpuStart{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuStart);
    for (auto _ : state) DrawFrame(*scene.renderer);
    timespec cpuEnd{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuEnd);
    const double cpuMs = static_cast<double>(cpuEnd.tv_sec - cpuStart.tv_sec) * 1e3 +
                         static_cast<double>(cpuEnd.tv_nsec - cpuStart.tv_nsec) * 1e-6;
    // The work of every thread the driver shades with, whatever else shares the cores: a busy
    // machine stretches the frame's wall time, but hardly this.
    state.counters["cpu_ms"] =
        cpuMs / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(scene.humanoids + (effects ? ", sparks, arrow trails, two looks blending" : "") +
                   (samples > 1 ? ", " + std::to_string(samples) + " samples a pixel" : ""));
    scene.renderer.reset();
    scene.world.reset();
}
// msaa: the samples a pixel the edges are smoothed with (1: none).
BENCHMARK(BM_RenderFrame)
    ->ArgNames({"effects", "msaa"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The frame of BM_RenderFrame pass by pass: each pass waits for the driver to finish it, so each
// counter is that pass's own milliseconds (shadows includes gathering the draws). The sum is a
// little above BM_RenderFrame's time, since the driver can no longer overlap one pass's
// rasterising with the next pass's setup.
void BM_RenderPasses(benchmark::State& state) {
    Log::SetMinimumEchoLevel(LogLevel::Error);
    CrowdScene scene;
    std::string error;
    const bool effects = state.range(0) != 0;
    const int samples = static_cast<int>(state.range(1));
    if (!Build(scene, effects, samples, error)) {
        state.SkipWithError(("no offscreen OpenGL: " + error).c_str());
        return;
    }
    scene.renderer->MeasurePasses(true);
    for (auto _ : state) scene.renderer->Render();
    const GlRenderer::PassTimes& t = scene.renderer->MeasuredPasses();
    const double frames = std::max(t.frames, 1);
    state.counters["shadows_ms"] = t.shadows / frames;
    state.counters["opaque_ms"] = t.opaque / frames;
    state.counters["sky_ms"] = t.sky / frames;
    state.counters["transparent_ms"] = t.transparent / frames;
    state.counters["post_ms"] = t.post / frames;
    state.SetLabel(scene.humanoids + (effects ? ", effects" : "") +
                   (samples > 1 ? ", " + std::to_string(samples) + " samples a pixel" : ""));
    scene.renderer.reset();
    scene.world.reset();
}
BENCHMARK(BM_RenderPasses)
    ->ArgNames({"effects", "msaa"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
