#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/ListExtension.h"
#include "game/path/FilterPath.h"
#include "game/path/PathInterpolationCastom.h"

namespace {

// A path as a finger draws it: a winding line of short, uneven steps, with every seventh touch
// reported twice, as the drawing ray does when the finger rests.
std::vector<glm::vec3> DrawnPath(int count) {
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(count));
    for (int i = 0; static_cast<int>(points.size()) < count; ++i) {
        const float s = static_cast<float>(i);
        const glm::vec3 p{0.15f * s + 0.05f * std::sin(s * 1.7f), 0.0f, 3.0f * std::sin(s * 0.04f)};
        points.push_back(p);
        if (i % 7 == 0 && static_cast<int>(points.size()) < count) points.push_back(p);
    }
    return points;
}

// One physics step of a hero running a 200-point path: the position and the facing at the progress
// reached, as the follow state asks for them; the progress wraps so the run never ends.
void BM_PathInterpolationStep(benchmark::State& state) {
    std::vector<glm::vec3> path = DrawnPath(200);
    PathInterpolationCastom interpolation;
    interpolation.UpdatePath(FilterPath::Filter(path, Interpolation::TypeInterpolation::Castom));
    const float length = ListExtension::Distance(interpolation.Path());
    const float stepDistance = 4.0f * 0.02f;  // speed 4 at the default 0.02 s physics step
    float covered = 0.0f;
    for (auto _ : state) {
        const float t = covered / length;
        benchmark::DoNotOptimize(interpolation.GetPosition(t));
        benchmark::DoNotOptimize(interpolation.GetRotation(t));
        covered += stepDistance;
        if (covered > length) covered = 0.0f;
    }
    state.counters["points"] = static_cast<double>(interpolation.Path().size());
}
BENCHMARK(BM_PathInterpolationStep);

// Filtering a 500-point drawn path at the release of the finger. Both pipelines change the list they
// are given, so each iteration first restores it; that copy reuses its buffer and is part of the time.
void BM_FilterPath(benchmark::State& state) {
    const auto type = static_cast<Interpolation::TypeInterpolation>(state.range(0));
    const std::vector<glm::vec3> drawn = DrawnPath(500);
    std::vector<glm::vec3> path = drawn;
    std::size_t filtered = 0;
    for (auto _ : state) {
        path = drawn;
        const std::vector<glm::vec3> result = FilterPath::Filter(path, type);
        filtered = result.size();
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["points_out"] = static_cast<double>(filtered);
}
BENCHMARK(BM_FilterPath)
    ->ArgName("type")
    ->Arg(static_cast<int>(Interpolation::TypeInterpolation::Bezier))
    ->Arg(static_cast<int>(Interpolation::TypeInterpolation::Castom));

}  // namespace
