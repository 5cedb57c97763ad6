#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "AllocationCounter.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/ProgressDataSystem.h"
#include "game/path/PointsContainer.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "game/ui/UITouchArea.h"
#include "platform/core/FileSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/nav/NavMeshSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Player files of a player who has passed every level before `level` (none for the first), in a
// folder of the benchmark's own, so that Play opens `level`.
class FreshPlayer {
public:
    explicit FreshPlayer(int level = 1)
        : _dir(std::filesystem::temp_directory_path() / ("inkstride-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        if (level > 1) {
            std::ofstream levels(_dir / ProgressDataSystem::PathToLevelsData);
            for (int n = 1; n < level; ++n)
                levels << R"({"Name":"Level_)" << n << R"(","Passed":true})"
                       << "\n";
        }
        engine::FileSystem::SetDataDirectory(_dir);
        engine::Random::Seed(0);
    }
    ~FreshPlayer() {
        engine::FileSystem::SetDataDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    std::filesystem::path _dir;
};

bool Shown(const UIWindow* window) {
    const auto* group = window && window->GetGameObject().ActiveInHierarchy()
                            ? window->GetGameObject().GetComponent<engine::CanvasGroup>()
                            : nullptr;
    return group && group->BlocksRaycasts() && group->Alpha() >= 1.0f;
}

glm::vec2 Center(const engine::Component& element) {
    return element.GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
}

glm::vec2 OnScreen(const glm::vec3& world) {
    const glm::vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void Touch(engine::PointerEvent::Kind kind, glm::vec2 at) {
    engine::Input::PushPointer({0, kind, at});
}

// Steps until `ready` holds, at most `frames` frames.
template <class Ready>
bool StepUntil(engine::World& world, Ready ready, int frames = 900) {
    for (int i = 0; i < frames && !ready(); ++i) world.Frame(kFrame);
    return ready();
}

CharacterPrefab* Hero() {
    return CharacterContainer::Instance() ? CharacterContainer::Instance()->Character() : nullptr;
}

// The first level as a player reaches it: start-up, menu, Play, the drawing screen.
bool ReachDrawing(engine::World& world) {
    if (!world.LoadSceneNow(world.Settings().StartScene(), false)) return false;
    if (!StepUntil(world, [] {
            return ScreensInMainScene::Instance() && Shown(ScreensInMainScene::Instance()->MenuScreen());
        }))
        return false;
    // A player's half second of looking at the menu; the screen flow starts listening to Play a
    // moment after the menu first shows.
    for (int i = 0; i < 30; ++i) world.Frame(kFrame);
    const glm::vec2 play = Center(*engine::SceneManager::FindFirstObjectByType<ButtonPlay>());
    Touch(engine::PointerEvent::Down, play);
    world.Frame(kFrame);
    Touch(engine::PointerEvent::Up, play);
    return StepUntil(world, [] { return Shown(ScreensInMainScene::Instance()->DrawingScreen()); });
}

// Drags the finger from the start circle along the floor from the hero towards `towards`, a point
// every 0.3 units, and lifts it at the end.
void DrawPath(engine::World& world, const glm::vec3& towards) {
    const glm::vec3 from = Hero()->Body()->GetTransform().Position();
    Touch(engine::PointerEvent::Down, Center(*ScreensInMainScene::Instance()->DrawingScreen()->InputRange()));
    world.Frame(kFrame);
    const glm::vec3 way = towards - from;
    const int points = static_cast<int>(std::sqrt(way.x * way.x + way.z * way.z) / 0.3f);
    for (int i = 1; i <= points; ++i) {
        Touch(engine::PointerEvent::Move,
              OnScreen(from + way * (static_cast<float>(i) / static_cast<float>(points))));
        world.Frame(kFrame);
    }
    Touch(engine::PointerEvent::Up, OnScreen(towards));
    world.Frame(kFrame);
}

void Report(benchmark::State& state, double totalUs, std::size_t allocations) {
    state.counters["us_per_frame"] = totalUs / static_cast<double>(state.iterations());
    state.counters["allocs_per_iter"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// The first level, and the largest one with the most enemies.
void Levels(benchmark::internal::Benchmark* b) {
    b->ArgName("level")->Arg(1)->Arg(10);
}

// One headless frame of a level (logic and physics) while the finger draws: every frame the finger
// moves a little over the floor, so the drawing ray, the ink and the preview world work.
void BM_FrameDrawing(benchmark::State& state) {
    FreshPlayer player(static_cast<int>(state.range(0)));
    engine::World world;
    if (!ReachDrawing(world) || !Hero()) {
        state.SkipWithError("the level's drawing screen did not show");
        return;
    }
    const glm::vec3 hero = Hero()->Body()->GetTransform().Position();
    Touch(engine::PointerEvent::Down, Center(*ScreensInMainScene::Instance()->DrawingScreen()->InputRange()));
    world.Frame(kFrame);
    double totalUs = 0.0;
    std::size_t allocations = 0;
    float angle = 0.0f;
    for (auto _ : state) {
        // Slowly from side to side on the floor ahead of the hero, in view of the camera: short
        // strokes that the ink and its recovery keep up with.
        angle += 0.01f;
        Touch(engine::PointerEvent::Move, OnScreen(hero + glm::vec3(1.5f * std::sin(angle), 0.0f, 2.0f)));
        const std::size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        world.Frame(kFrame);
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocations += bench::Allocations() - before;
    }
    Report(state, totalUs, allocations);
    state.counters["points"] = static_cast<double>(Hero()->PointContainer()->Points().size());
    world.Shutdown();
}
BENCHMARK(BM_FrameDrawing)->Apply(Levels);

// One headless frame of a level while the hero runs a drawn path; when a run ends, a new path back
// the other way is drawn outside the timing, between two points on the level's floor (the first
// level's 5 units to either side of the hero's start; the tenth's from its start corner towards the
// enemies and across).
void BM_FrameRunning(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    FreshPlayer player(level);
    engine::World world;
    if (!ReachDrawing(world) || !Hero()) {
        state.SkipWithError("the level's drawing screen did not show");
        return;
    }
    const glm::vec3 ends[2] = {level == 1 ? glm::vec3(-5.0f, 0.0f, -6.0f) : glm::vec3(-10.0f, 0.0f, -3.0f),
                               level == 1 ? glm::vec3(5.0f, 0.0f, -6.0f) : glm::vec3(-5.0f, 0.0f, -8.0f)};
    int leg = 0;
    double totalUs = 0.0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        if (Hero()->PointContainer()->Points().empty()) {
            state.PauseTiming();
            if (!StepUntil(world, [] { return Shown(ScreensInMainScene::Instance()->DrawingScreen()); })) {
                state.SkipWithError("the drawing screen did not come back after a run");
                break;
            }
            DrawPath(world, ends[leg++ % 2]);
            state.ResumeTiming();
        }
        const std::size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        world.Frame(kFrame);
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        allocations += bench::Allocations() - before;
    }
    Report(state, totalUs, allocations);
    state.counters["paths"] = leg;
    world.Shutdown();
}
BENCHMARK(BM_FrameRunning)->Apply(Levels);

// Building the navigation mesh of the largest level (Level_10: 28 x 27 m inside its walls, two
// floors, four blocks) from its static colliders.
void BM_NavMeshBuild(benchmark::State& state) {
    engine::World world;
    if (!world.LoadSceneNow("Level_10", false)) {
        state.SkipWithError("Level_10 did not load");
        return;
    }
    auto& navigation = world.GetSystem<engine::NavMeshSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(navigation.Build());
    state.counters["polygons"] = navigation.PolygonCount();
}
BENCHMARK(BM_NavMeshBuild)->Unit(benchmark::kMillisecond);

}  // namespace
