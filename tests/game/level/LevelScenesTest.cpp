#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/humanoids/NPCPrefab.h"
#include "game/level/LevelParameters.h"
#include "game/level/LevelPrefab.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/SceneManager.h"

namespace {

// Every level scene the game can generate: it loads, its root is what the level asset names, the hero
// has somewhere to stand and there is someone to beat, and no two levels look alike.
TEST(LevelScenesTest, EveryLevelLoadsWithItsRootSpawnPointEnemiesAndALookOfItsOwn) {
    std::set<std::vector<float>> looks;
    constexpr int kLevels = 11;
    for (int n = 1; n <= kLevels; ++n) {
        const std::string name = "Level_" + std::to_string(n);
        SCOPED_TRACE(name);
        engine::World world;
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow(name, false, &error)) << error;
        world.Step();

        const LevelPrefab* level = engine::SceneManager::FindFirstObjectByType<LevelPrefab>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->GetGameObject().Name(), name);
        EXPECT_EQ(level->GetTransform().Parent(), nullptr);
        ASSERT_NE(level->Points(), nullptr);
        ASSERT_NE(level->Points()->CharacterSpawnPoint(), nullptr);
        EXPECT_NE(level->Points()->FarCameraPointInMenu(), nullptr);
        EXPECT_NE(level->Points()->NearCameraPointInMenu(), nullptr);

        ASSERT_NE(level->NPCContainer(), nullptr);
        std::vector<NPCPrefab*> enemies;
        engine::SceneManager::FindObjectsByType(enemies);
        ASSERT_GE(enemies.size(), 1u);
        EXPECT_EQ(level->NPCContainer()->NPC().size(), enemies.size()) << "the list holds every enemy";
        for (const auto& npc : level->NPCContainer()->NPC()) {
            ASSERT_TRUE(npc);
            EXPECT_GT(npc->Body()->HealthContainer()->Health(), 0.0f);
        }

        // The hero is drawn paths for on the ground: something on layer Default lies right under it.
        const glm::vec3 spawn = level->Points()->CharacterSpawnPoint()->WorldPosition();
        std::vector<engine::BoxCollider*> boxes;
        engine::SceneManager::FindObjectsByType(boxes);
        bool grounded = false;
        for (const engine::BoxCollider* box : boxes) {
            const engine::Bounds bounds = box->Bounds();
            grounded |= box->GetGameObject().Layer() == 0 && spawn.x >= bounds.min.x &&
                        spawn.x <= bounds.max.x && spawn.z >= bounds.min.z && spawn.z <= bounds.max.z &&
                        std::abs(bounds.max.y - spawn.y) < 0.01f;
        }
        EXPECT_TRUE(grounded);

        const LevelParameters* look = engine::SceneManager::FindFirstObjectByType<LevelParameters>();
        ASSERT_NE(look, nullptr);
        ASSERT_NE(look->Sky(), nullptr);
        EXPECT_EQ(engine::RenderSettings::Skybox(), look->Sky()) << "the level's look is applied";
        EXPECT_EQ(engine::RenderSettings::FogColor(), look->Fog());
        const glm::vec4 sky = look->Sky()->Color();
        looks.insert({sky.r, sky.g, sky.b, look->Fog().r, look->Fog().g, look->Fog().b});
    }
    EXPECT_EQ(looks.size(), static_cast<size_t>(kLevels));
}

}  // namespace
