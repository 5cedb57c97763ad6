#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"

namespace {

constexpr int kEnemies = 30;
constexpr int kCrossbowEnemies = 6;  // of them, the back row shoots
constexpr int kRows = 5;             // the enemies stand in a grid before the hero, 2 m apart
constexpr int kBoxes = 6;            // crates and balls beside the grid
constexpr int kArrows = 6;           // bolts in flight over the level
constexpr float kSlowed = 0.2f;
constexpr int kFramesBetweenStrokes = 15;

engine::GameObject* Spawn(const std::string& prefab, const glm::vec3& position) {
    std::string error;
    engine::GameObject* original = engine::World::Current().GetAssets().LoadPrefab(prefab, error);
    if (!original) return nullptr;
    return engine::Instantiate(*original, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

/// Bolts flying high over the level, far apart, so they touch nothing. A bolt lives six seconds; one
/// that has flown three is shot again between strokes, so none runs out during the frames between
/// them and every stroke copies all of them.
struct Bolts {
    static constexpr int kRenewAfterFrames = 180;
    std::vector<engine::Ref<engine::GameObject>> arrows =
        std::vector<engine::Ref<engine::GameObject>>(kArrows);
    std::vector<int> age = std::vector<int>(kArrows, 0);

    void TopUp() {
        for (size_t i = 0; i < arrows.size(); ++i) {
            if (arrows[i] && !arrows[i]->IsDestroyPending() && age[i] < kRenewAfterFrames) continue;
            if (arrows[i]) engine::Destroy(arrows[i].Get());
            arrows[i] = Spawn("Combat/Arrow", {-12.0f + 4.0f * static_cast<float>(i), 6.0f, -10.0f});
            age[i] = 0;
        }
    }
    void Aged(int frames) {
        for (int& a : age) a += frames;
    }
};

// Out of line under its own name, so a profiler can count the copying alone
// (callgrind --toggle-collect='*FingerDown*').
[[gnu::noinline]] void FingerDown(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& slowed) {
    PhysicalEnvironment::SetPrimaryFlow(slowed);
}

// The finger lifting, out of the timing but under its own name for a profiler
// (callgrind --toggle-collect='*FingerUp*'): the flow back to normal and the frame whose end
// destroys every copy.
[[gnu::noinline]] void FingerUp(engine::World& world,
                                const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& normal) {
    PhysicalEnvironment::SetPrimaryFlow(normal);
    world.Step();
}

// A busy level: a hero, thirty enemies each with its skeleton and ragdoll (the back row with
// crossbows), crates and balls, and bolts in flight, after its first frames, in which every
// humanoid starts hearing the Primary flow and the pieces of its first copy are made.
struct BusyLevel {
    engine::World world;
    ShadowContainer* container = nullptr;
    Bolts bolts;
    const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow slowed{
        kSlowed, PhysicalEnvironment::DefaultValueFixedDeltaTime* kSlowed};
    const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow normal{
        1.0f, PhysicalEnvironment::DefaultValueFixedDeltaTime};

    bool Start() {
        Game::SetState(Game::GameState::Play);
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::GameObject::Create("Environment")->AddComponent<PhysicalEnvironment>();
        container = engine::GameObject::Create("Shadows")->AddComponent<ShadowContainer>();
        engine::GameObject* floor = engine::GameObject::Create("Floor");
        floor->GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
        bool spawned = Spawn("Characters/Hero", {0.0f, 0.0f, 0.0f}) != nullptr;
        for (int i = 0; i < kEnemies; ++i)
            spawned &= Spawn(i >= kEnemies - kCrossbowEnemies ? "NPC/CrossbowEnemy" : "NPC/Enemy",
                             {2.0f * (i % kRows) - 4.0f, 0.0f, 4.0f + 2.0f * (i / kRows)}) != nullptr;
        for (int i = 0; i < kBoxes; ++i)
            spawned &= Spawn(i % 3 == 2 ? "Obstacles/Ball" : "Obstacles/Box",
                             {8.0f, 0.5f, 4.0f + 2.0f * static_cast<float>(i)}) != nullptr;
        bolts.TopUp();
        for (const auto& arrow : bolts.arrows) spawned &= static_cast<bool>(arrow);
        if (!spawned) return false;
        world.Step(kFramesBetweenStrokes);
        bolts.Aged(kFramesBetweenStrokes);
        return true;
    }

    /// The copies that are in the preview now: every one of the container's children that is active.
    size_t Copies() const {
        size_t live = 0;
        for (const engine::Transform* child : container->GetTransform().Children())
            if (child->GetGameObject().ActiveInHierarchy() && !child->GetGameObject().IsDestroyPending())
                ++live;
        return live;
    }

    /// After the finger lifted: new bolts, their first frame, then the frames a person takes before
    /// the next stroke (a quarter of a second at least), in which the pieces of the next copies are made.
    void BetweenStrokes() {
        bolts.TopUp();
        world.Step(kFramesBetweenStrokes);
        bolts.Aged(kFramesBetweenStrokes + 1);
    }

    static constexpr size_t kExpectedCopies = kEnemies + 1 + kBoxes + kArrows;

    /// Once the finger has lifted from a stroke that made `copies`: what was wrong with them (empty
    /// when nothing was), then the frames up to the next stroke.
    std::string AfterStroke(size_t copies) {
        const size_t left = Copies();
        BetweenStrokes();
        if (copies == kExpectedCopies && left == 0) return {};
        return "expected one copy per humanoid, piece and bolt, all gone after the frame; made " +
               std::to_string(copies) + ", left " + std::to_string(left);
    }
};

// The moment the finger goes down in the busy level: the one call that slows the Primary flow makes
// every preview copy. Restoring the flow and the frame that takes the copies away are left out of
// the timing.
void BM_PreviewBurst(benchmark::State& state) {
    BusyLevel level;
    if (!level.Start()) {
        state.SkipWithError("the humanoid, obstacle or bolt prefabs did not load");
        return;
    }
    double totalUs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FingerDown(level.slowed);
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        const size_t copies = level.Copies();
        FingerUp(level.world, level.normal);
        const std::string wrong = level.AfterStroke(copies);
        state.ResumeTiming();
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            break;
        }
    }
    state.counters["us_total"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreviewBurst)->Unit(benchmark::kMicrosecond);

// The whole frame in which the finger lifts in the busy level: the Primary flow back to normal, the
// real objects given back their motion, and the frame that takes every copy out of the preview,
// with its physics steps. The finger going down and the frames between strokes are left out.
void BM_PreviewLift(benchmark::State& state) {
    BusyLevel level;
    if (!level.Start()) {
        state.SkipWithError("the humanoid, obstacle or bolt prefabs did not load");
        return;
    }
    double totalUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FingerDown(level.slowed);
        // The frame of the finger going down, so that the lift finds the copies as a stroke leaves them.
        level.world.Step();
        level.bolts.Aged(1);
        const size_t copies = level.Copies();
        state.ResumeTiming();

        const auto start = std::chrono::steady_clock::now();
        FingerUp(level.world, level.normal);
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        const std::string wrong = level.AfterStroke(copies);
        state.ResumeTiming();
        if (!wrong.empty()) {
            state.SkipWithError(wrong.c_str());
            break;
        }
    }
    state.counters["us_per_frame"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PreviewLift)->Unit(benchmark::kMicrosecond);

}  // namespace
