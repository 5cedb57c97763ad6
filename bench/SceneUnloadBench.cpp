#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/TestAssets.h"

using namespace engine;

namespace {

// Unloading a scene of many root objects (a level of loose props, a stress scene): the time per
// root must stay flat as the count grows (the ns_per_root counter), not grow with it.
void BM_UnloadSceneRoots(benchmark::State& state) {
    const int roots = static_cast<int>(state.range(0));
    testing_support::TestAssets files;
    files.Write("scenes/Empty.json", R"({"objects": []})");
    std::string many = R"({"objects": [)";
    for (int i = 0; i < roots; ++i) many += std::string(i ? "," : "") + R"({"name": "Prop"})";
    files.Write("scenes/Props.json", many + "]}");
    World world;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        world.LoadSceneNow("Props", false);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        world.LoadSceneNow("Empty", false);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ns_per_root"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * roots);
}
BENCHMARK(BM_UnloadSceneRoots)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
