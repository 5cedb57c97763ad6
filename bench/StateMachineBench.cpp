#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "AllocationCounter.h"
#include "game/foundation/State.h"
#include "game/foundation/StateMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"

namespace {

constexpr int kMachines = 100;
constexpr int kTransitions = 4;

// One machine in state A, whose transitions never fire (the base transition only wants to fire
// when a subclass says so), so every check walks A's whole list.
std::string MachineScene() {
    std::string transitions, refs;
    for (int i = 0; i < kTransitions; ++i) {
        const std::string id = "t" + std::to_string(i);
        refs += std::string(i ? "," : "") + "{\"ref\":\"" + id + "\"}";
        transitions += std::string(i ? "," : "") + "{\"id\":\"" + id +
                       "\",\"components\":[{\"type\":\"StateMachines::Transition\",\"enabled\":false,"
                       "\"fields\":{\"_targetState\":{\"ref\":\"B\"}}}]}";
    }
    return "{\"objects\":[{\"name\":\"Machine\",\"components\":[{\"type\":\"StateMachine\",\"enabled\":false,"
           "\"fields\":{\"_firstState\":{\"ref\":\"A\"}}}],\"children\":["
           "{\"id\":\"A\",\"components\":[{\"type\":\"IdleState\",\"enabled\":false,\"fields\":{\"_"
           "transitions\":[" +
           refs + "]}}],\"children\":[" + transitions +
           "]},"
           "{\"id\":\"B\",\"components\":[{\"type\":\"IdleState\",\"enabled\":false,\"fields\":{\"_"
           "transitions\":[]}}]}"
           "]}]}";
}

/// A throw-away assets folder holding the project settings and the bench scene.
class BenchAssets {
public:
    BenchAssets() {
        const auto real = engine::Assets::Root();
        _dir = std::filesystem::temp_directory_path() / ("inkstride-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir / "scenes");
        std::filesystem::copy_file(real / "ProjectSettings.json", _dir / "ProjectSettings.json",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ofstream(_dir / "scenes" / "Machines.json") << MachineScene();
        engine::Assets::SetRoot(_dir);
    }
    ~BenchAssets() {
        engine::Assets::SetRoot({});
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

private:
    std::filesystem::path _dir;
};

void BM_StateMachineCheck(benchmark::State& state) {
    BenchAssets assets;
    engine::World world;
    if (!world.LoadSceneNow("Machines", false)) {
        state.SkipWithError("bench scene did not load");
        return;
    }
    engine::GameObject* first = world.ActiveScene()->Roots().at(0);
    first->GetComponent<StateMachine>()->EnableStateMachine();
    // Copies of a running machine carry on in its state.
    for (int i = 1; i < kMachines; ++i) engine::Instantiate(*first);
    world.Step(2);  // first-frame work and the end-of-frame tidy-up are behind us

    // The machines check in the after-frame pass; with nothing else in the world, a frame is
    // those 100 checks plus the frame's fixed cost.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    const std::size_t allocations = bench::Allocations() - before;

    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * kMachines);
}
BENCHMARK(BM_StateMachineCheck);

}  // namespace
