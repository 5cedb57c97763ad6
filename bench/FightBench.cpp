#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"
#include "support/TestAssets.h"

namespace {

constexpr int kEnemies = 10;

engine::GameObject* Spawn(const std::string& prefab, const glm::vec3& position, float turn = 0.0f) {
    std::string error;
    engine::GameObject* original = engine::World::Current().GetAssets().LoadPrefab(prefab, error);
    if (!original) return nullptr;
    return engine::Instantiate(*original, position, glm::angleAxis(turn, glm::vec3(0, 1, 0)));
}

// A headless frame of a brawl: ten sword fighters in a ring about a hero whom nothing kills (its
// health is refilled between frames), every machine running, each enemy aiming, swinging, recovering
// and swinging again, their weapons' triggers and the hero's attack volume in the physics. Logic,
// physics and animators are timed together; `hits_per_frame` shows that the blows land.
void BM_FightFrame(benchmark::State& state) {
    Game::SetState(Game::GameState::Play);
    testing_support::TestAssets assets;
    assets.CopyShipped({"prefabs", "resources"});
    // The hero's container listens to a generator for the hero, as in the main scene.
    const nlohmann::json objects = {
        {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
        {{"id", "generator"},
         {"name", "Generator"},
         {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
        {{"name", "Heroes"},
         {"components",
          {{{"type", "CharacterContainer"}, {"fields", {{"_generator", {{"ref", "generator"}}}}}}}}},
        {{"name", "Shadows"}, {"components", {{{"type", "ShadowContainer"}}}}},
        {{"name", "Floor"},
         {"position", {0, -0.5, 0}},
         {"components", {{{"type", "BoxCollider"}, {"fields", {{"_size", {60, 1, 60}}}}}}}}};
    assets.Write("scenes/Brawl.json", nlohmann::json{{"objects", objects}}.dump());
    engine::World world;
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
    std::string error;
    if (!world.LoadSceneNow("Brawl", false, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::GameObject* heroObject = Spawn("Characters/Hero", {0.0f, 0.0f, 0.0f});
    CharacterPrefab* hero = heroObject ? heroObject->GetComponent<CharacterPrefab>() : nullptr;
    std::vector<NPCPrefab*> enemies;
    for (int i = 0; i < kEnemies && hero; ++i) {
        // In the sword's reach and out of the hero's, shoulder to shoulder.
        const float angle = 6.2831853f * static_cast<float>(i) / kEnemies;
        const float radius = 1.35f;
        engine::GameObject* enemy =
            Spawn("NPC/Enemy", {radius * std::sin(angle), 0.0f, radius * std::cos(angle)}, angle);
        if (enemy) enemies.push_back(enemy->GetComponent<NPCPrefab>());
    }
    if (!hero || enemies.size() != kEnemies) {
        state.SkipWithError("the humanoid prefabs did not load");
        return;
    }
    engine::SceneManager::FindFirstObjectByType<GenerateEnvironment>()->GenerateCharacter.Raise(hero);
    world.Step();
    for (NPCPrefab* enemy : enemies) enemy->StateMachine()->EnableStateMachine();
    world.Step(60);  // the first aims are under way

    int hits = 0;
    hero->Body()->AppDamage.Subscribe([&hits] { ++hits; });
    double totalUs = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        hero->Body()->HealthContainer()->SetHealth(1000.0f);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        world.Step();
        totalUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["us_per_frame"] = benchmark::Counter(totalUs, benchmark::Counter::kAvgIterations);
    state.counters["hits_per_frame"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
