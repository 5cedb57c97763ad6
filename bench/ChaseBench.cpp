#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "AllocationCounter.h"
#include "game/combat/CharacterAttack.h"
#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"

namespace {

constexpr int kEnemies = 30;
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSlowed = 0.2f;

// The game's assets plus a chase arena: a 30 x 30 floor with four blocks, the level's singletons and
// thirty enemies of the shipped prefab in a ring, each started in its chase with a reach that takes
// in the whole arena and no sword drawn (so they keep running instead of stopping to strike).
class ChaseArena {
public:
    ChaseArena() {
        const auto real = engine::Assets::Root();
        _dir =
            std::filesystem::temp_directory_path() / ("inkstride-chase-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir / "scenes");
        std::filesystem::copy_file(real / "ProjectSettings.json", _dir / "ProjectSettings.json");
        std::filesystem::copy(real / "prefabs", _dir / "prefabs", std::filesystem::copy_options::recursive);
        std::filesystem::copy(real / "resources", _dir / "resources",
                              std::filesystem::copy_options::recursive);
        std::ofstream(_dir / "scenes" / "Chase.json") << Scene();
        engine::Assets::SetRoot(_dir);
    }
    ~ChaseArena() {
        engine::Assets::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    static std::string V(float x, float y, float z) {
        return "[" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + "]";
    }
    static std::string Block(int i, float x, float z) {
        return R"({"name": "Block)" + std::to_string(i) + R"(", "position": )" + V(x, 0.6f, z) +
               R"(, "components": [{"type": "BoxCollider", "fields": {"_size": [2, 1.2, 2]}}, {"type": "NavMeshObstacle"}]})";
    }
    static std::string Scene() {
        std::string text = R"({"objects": [
            {"name": "Environment", "components": [{"type": "PhysicalEnvironment"}]},
            {"name": "Shadows", "components": [{"type": "ShadowContainer"}]},
            {"id": "generator", "name": "Generator", "components": [{"type": "GenerateEnvironment", "enabled": false}]},
            {"name": "Characters", "components": [{"type": "CharacterContainer", "fields": {"_generator": {"ref": "generator"}}}]},
            {"name": "Floor", "position": [0, -0.25, 0], "components": [{"type": "BoxCollider", "fields": {"_size": [30, 0.5, 30]}}]})";
        text += ",\n" + Block(1, -5, -5) + ",\n" + Block(2, 5, -5) + ",\n" + Block(3, -5, 5) + ",\n" +
                Block(4, 5, 5);
        for (int i = 0; i < kEnemies; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / kEnemies;
            const float radius = 9.0f + 3.0f * static_cast<float>(i % 3);
            const std::string id = "e" + std::to_string(i);
            text += ",\n" + std::string(R"({"prefab": "NPC/Enemy", "id": ")") + id + R"(", "name": "Enemy)" +
                    std::to_string(i) + R"(", "position": )" +
                    V(radius * std::cos(angle), 0, radius * std::sin(angle)) + R"(, "overrides": {
                "stateMachine": {"fields": {"_firstState": {"ref": ")" +
                    id + R"(/chaseState"}}},
                "chase": {"fields": {"_maxDistanceToTarget": 100}},
                "patrol": {"fields": {"_maxDistanceToTarget": 100}},
                "attackParameters": {"fields": {"_minDistanceToAttack": 0}}}})";
        }
        return text + "]}";
    }

    std::filesystem::path _dir;
};

// The arena with its hero standing at the centre and every enemy running at it.
struct Chase {
    ChaseArena files;
    engine::World world;
    CharacterPrefab* hero = nullptr;
    std::vector<NPCPrefab*> enemies;
    float clock = 0.0f;

    bool Start() {
        Game::SetState(Game::GameState::Play);
        engine::Time::SetTimeScale(1.0f);
        engine::Time::SetFixedDeltaTime(0.02f);
        if (!world.LoadSceneNow("Chase", false)) return false;
        world.Step(1);
        std::string error;
        engine::GameObject* prefab = world.GetAssets().LoadPrefab("Characters/Hero", error);
        if (!prefab) return false;
        hero =
            engine::Instantiate(*prefab, {0, 0, 0}, glm::quat(1, 0, 0, 0))->GetComponent<CharacterPrefab>();
        // Its strikes would end the chase at the first touch.
        hero->GetGameObject().GetComponent<CharacterAttack>()->SetEnabled(false);
        hero->Body()->Rigidbody()->SetIsKinematic(true);
        for (engine::GameObject* root : engine::SceneManager::ActiveScene()->Roots())
            if (auto* npc = root->GetComponent<NPCPrefab>())
                enemies.push_back(npc);
            else if (auto* generator = root->GetComponent<GenerateEnvironment>();
                     generator && root->Name() == "Generator")
                generator->GenerateCharacter.Raise(hero);
        world.Step(1);
        hero->StateMachine()->EnableStateMachine();
        return enemies.size() == kEnemies;
    }

    // The hero walks a slow circle round the middle, so the chase never settles. Out of line so that
    // callgrind --toggle-collect='*Chase::Frame*' counts the frames alone, warm-up ones included.
    [[gnu::noinline]] void Frame() {
        clock += kFrame;
        hero->Body()->GetTransform().SetPosition(
            {3.0f * std::cos(clock * 0.5f), 0, 3.0f * std::sin(clock * 0.5f)});
        world.Frame(kFrame);
    }

    int Running() const {
        int running = 0;
        for (const NPCPrefab* npc : enemies)
            if (auto* agent = npc->Body()->GetGameObject().GetComponent<engine::NavMeshAgent>();
                agent && agent->IsOnNavMesh() && agent->HasDestination())
                ++running;
        return running;
    }
};

// Out of line under its own name, so a profiler can count the timed frames alone
// (callgrind --toggle-collect='*SteadyChaseFrame*').
[[gnu::noinline]] void SteadyChaseFrame(Chase& chase) {
    chase.Frame();
}

// One headless frame of thirty enemies chasing the hero on the navigation mesh: their chase states
// and transitions, the crowd steering round each other and the blocks, and the physics moving their
// bodies. About 1.2 physics steps a frame, as at 60 fps.
void BM_FrameChase30(benchmark::State& state) {
    Chase chase;
    if (!chase.Start()) {
        state.SkipWithError("the chase arena did not start");
        return;
    }
    for (int i = 0; i < 120; ++i) chase.Frame();  // everyone is on the way; first frames are behind
    const int running = chase.Running();

    double totalUs = 0.0;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SteadyChaseFrame(chase);
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    const std::size_t allocations = bench::Allocations() - before;
    state.counters["us_per_frame"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["running"] = running;
    if (running != kEnemies)
        state.SkipWithError(("only " + std::to_string(running) + " enemies chase").c_str());
}
BENCHMARK(BM_FrameChase30)->Unit(benchmark::kMicrosecond);

// Out of line under its own name, so a profiler can count this frame alone
// (callgrind --toggle-collect='*FingerDownFrame*').
[[gnu::noinline]] void
FingerDownFrame(Chase& chase, const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& slowed) {
    PhysicalEnvironment::SetPrimaryFlow(slowed);
    chase.Frame();
}

// The whole frame in which the finger goes down, in the chase of BM_FrameChase30: the slowing of the
// Primary flow makes the 31 preview copies (skeletons, ragdoll bodies, joints, agents carrying their
// originals' paths), and the frame's physics steps build their bodies and put their agents in the
// copies' crowd. Restoring the flow and the frame that destroys the copies are left out.
void BM_PreviewFrame(benchmark::State& state) {
    Chase chase;
    if (!chase.Start()) {
        state.SkipWithError("the chase arena did not start");
        return;
    }
    for (int i = 0; i < 60; ++i) chase.Frame();
    const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow slowed{
        kSlowed, PhysicalEnvironment::DefaultValueFixedDeltaTime * kSlowed};
    const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow normal{
        1.0f, PhysicalEnvironment::DefaultValueFixedDeltaTime};
    ShadowContainer* container = ShadowContainer::Instance();
    auto& navigation = chase.world.GetSystem<engine::NavMeshSystem>();
    const auto builds = navigation.BuildCount();
    double totalUs = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        FingerDownFrame(chase, slowed);
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();

        state.PauseTiming();
        const size_t copies = container->GetTransform().Children().size();
        PhysicalEnvironment::SetPrimaryFlow(normal);
        chase.Frame();
        const size_t left = container->GetTransform().Children().size();
        // The frames a person takes before the next stroke (a quarter of a second at least), in
        // which the pieces of the next copies are made.
        for (int i = 0; i < 14; ++i) chase.Frame();
        state.ResumeTiming();
        if (copies != kEnemies + 1 || left != 0) {
            state.SkipWithError(("expected one copy per humanoid, all gone after the frame; made " +
                                 std::to_string(copies) + ", left " + std::to_string(left))
                                    .c_str());
            break;
        }
    }
    state.counters["us_per_frame"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
    state.counters["mesh_builds"] = static_cast<double>(navigation.BuildCount() - builds);
    PhysicalEnvironment::SetPrimaryFlow(normal);
}
BENCHMARK(BM_PreviewFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
