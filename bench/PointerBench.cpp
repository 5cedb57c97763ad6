/*
 * Times a whole engine frame of a scene written as JSON at run time, once with and once without a
 * Navigation component, so that the two results can be subtracted. Scene builds the text;
 * BM_EnemyPointer saves it among the test assets, loads it, announces the level by hand and gives
 * the pointer time to settle before the timed loop. Objects in the text refer to each other by id,
 * and the benchmark looks some of them up by the same words, so the two functions have to agree on
 * them.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "game/level/GenerateEnvironment.h"
#include "game/level/LevelPrefab.h"
#include "game/ui/level/Navigation.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

// One headless frame of a level whose 30 enemies all stand out of the camera's view, in a ring
// round the arena, so the enemy pointer works fully every frame: 30 living and visibility tests, the
// centre ray, 30 more for the nearest hidden enemy, and the arrow's slide and turn. pointer:0 is
// the same scene without the pointer; the difference is what the pointer costs a frame.

namespace {

using nlohmann::json;

constexpr int kEnemies = 30;

json Ref(const std::string& id) {
    return {{"ref", id}};
}

std::string Scene(bool pointer) {
    json objects = json::array();
    // Disabled here: BM_EnemyPointer raises its GenerateLevel event itself, with the level that is
    // already in the scene.
    objects.push_back({{"id", "generator"},
                       {"name", "generator"},
                       {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}});
    objects.push_back(
        {{"id", "levels"},
         {"name", "levels"},
         {"components", {{{"type", "LevelContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}});
    json npc = json::array(), children = json::array();
    for (int i = 0; i < kEnemies; ++i) {
        const std::string id = "enemy" + std::to_string(i);
        // Spreads the enemies evenly, 12 degrees apart on a circle of radius 70, with enemy 0 at
        // (70, 0, 0).
        const float angle = 6.2831853f * static_cast<float>(i) / kEnemies;
        npc.push_back(Ref(id));
        // One object plays the whole enemy: its prefab, body and health references name the
        // object's own id.
        children.push_back(
            {{"id", id},
             {"name", id},
             {"position", {70.0f * std::cos(angle), 0.0f, 70.0f * std::sin(angle)}},
             {"components",
              {{{"type", "NPCPrefab"}, {"fields", {{"_body", Ref(id)}, {"_renderer", {Ref(id)}}}}},
               {{"type", "Body"}, {"fields", {{"_healthContainer", Ref(id)}}}},
               {{"type", "HealthContainer"}, {"fields", {{"_health", 1.0}}}},
               {{"type", "MeshRenderer"}, {"fields", {{"_mesh", "Box"}, {"_size", {1, 2, 1}}}}}}}});
    }
    children.push_back({{"name", "floor"},
                        {"position", {0, -0.5, 0}},
                        {"components", {{{"type", "BoxCollider"}, {"fields", {{"_size", {400, 1, 400}}}}}}}});
    objects.push_back({{"id", "level"},
                       {"name", "level"},
                       {"components",
                        {{{"type", "LevelPrefab"}, {"fields", {{"_container", Ref("level")}}}},
                         {{"type", "NPCContainer"}, {"fields", {{"_npc", npc}}}}}},
                       {"children", children}});
    objects.push_back({{"name", "camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 16, -12}},
                       {"rotation", {50, 0, 0}},
                       {"components", {{{"type", "Camera"}}}}});
    json frame = {
        {"id", "frame"},
        {"name", "frame"},
        {"components",
         {{{"type", "RectTransform"},
           {"fields", {{"_anchorMin", {0, 0}}, {"_anchorMax", {1, 1}}, {"_sizeDelta", {-80, -300}}}}}}}};
    // The one difference between the two scenes. It has to come before the frame goes into the
    // canvas below, because the canvas stores a copy.
    if (pointer)
        frame["components"].push_back({{"type", "Navigation"},
                                       {"fields",
                                        {{"_container", Ref("levels")},
                                         {"_frame", Ref("frame")},
                                         {"_arrowPrefab", {{"prefab", "UI/NavigationArrow"}}}}}});
    objects.push_back({{"name", "canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {frame}}});
    return json{{"objects", objects}}.dump();
}

void BM_EnemyPointer(benchmark::State& state) {
    engine::Log::SetMinimumEchoLevel(engine::LogLevel::Error);
    const bool pointer = state.range(0) != 0;
    testing_support::TestAssets assets;
    assets.CopyShipped({"prefabs", "resources"});
    // The file must be in place before LoadSceneNow asks for the scene by name.
    assets.Write("scenes/Pointer.json", Scene(pointer));
    engine::World world;
    std::string error;
    if (!world.LoadSceneNow("Pointer", false, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    world.Step();
    testing_support::On<GenerateEnvironment>("generator")
        ->GenerateLevel.Raise(testing_support::On<LevelPrefab>("level"));
    world.Step(30);  // the pointer takes up the level and its arrow is shown
    // Without this test a pointer that never showed its arrow would be timed as if it were
    // working. The pointer flag is tested first because the other scene has no Navigation to look
    // up.
    if (pointer && !testing_support::On<Navigation>("frame")->Arrow()->GetGameObject().ActiveSelf()) {
        state.SkipWithError("the arrow is not shown");
        return;
    }
    // Loading and the 31 frames before this loop stay outside the timing.
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_EnemyPointer)->ArgName("pointer")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
