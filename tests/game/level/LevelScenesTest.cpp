#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "game/humanoids/NPCPrefab.h"
#include "game/level/Floor.h"
#include "game/level/LevelParameters.h"
#include "game/level/LevelPrefab.h"
#include "game/level/StaticObstacle.h"
#include "game/level/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "support/ShippedLevels.h"

namespace {

// Every level scene the game can generate: it loads, its root is what the level asset names, the hero
// has somewhere to stand and there is someone to beat, and no two levels look alike.
TEST(LevelScenesTest, EveryLevelLoadsWithItsRootSpawnPointEnemiesAndALookOfItsOwn) {
    std::set<std::vector<float>> looks;
    const int kLevels = ShippedLevels();
    ASSERT_GE(kLevels, 20);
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

// How far apart two colours look to a person: the distance in CIELAB (a difference of about 2 is
// just seen side by side; 40 and more reads at a glance). Colours are taken as sRGB.
glm::vec3 Lab(const glm::vec3& rgb) {
    auto linear = [](float u) {
        u = std::clamp(u, 0.0f, 1.0f);
        return u <= 0.04045f ? u / 12.92f : std::pow((u + 0.055f) / 1.055f, 2.4f);
    };
    const glm::vec3 l{linear(rgb.r), linear(rgb.g), linear(rgb.b)};
    const float x = (0.4124f * l.r + 0.3576f * l.g + 0.1805f * l.b) / 0.95047f;
    const float y = 0.2126f * l.r + 0.7152f * l.g + 0.0722f * l.b;
    const float z = (0.0193f * l.r + 0.1192f * l.g + 0.9505f * l.b) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116.0f * f(y) - 16.0f, 500.0f * (f(x) - f(y)), 200.0f * (f(y) - f(z))};
}

float Apart(const glm::vec3& a, const glm::vec3& b) {
    return glm::distance(Lab(a), Lab(b));
}

glm::vec3 Rgb(const glm::vec4& c) {
    return {c.r, c.g, c.b};
}

// The colours a level paints a kind of piece with (every piece of the kind in one colour).
template <class Piece>
std::vector<glm::vec3> PaintOf() {
    std::vector<Piece*> pieces;
    engine::SceneManager::FindObjectsByType(pieces);
    std::vector<glm::vec3> colours;
    for (const Piece* piece : pieces) {
        const auto* renderer = piece->GetGameObject().template GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->SharedMaterial()) continue;
        const glm::vec3 c = Rgb(renderer->SharedMaterial()->Color());
        if (std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
    }
    return colours;
}

// A person must tell at a glance what stands on the floor and where the path runs, in every
// level's own light: the red enemies, the blue hero and the light blue ink (which is drawn unlit)
// against the floor, and the floor against the walls and blocks it has to be drawn round. And each
// level looks like no other: its sky, its fog or its floor is clearly another colour.
TEST(LevelScenesTest, EveryLevelHasItsOwnPaletteAndTheFightReadsOnItsFloor) {
    struct Look {
        std::string level;
        glm::vec3 sky, fog, floor;
    };
    std::vector<Look> looks;
    for (int n = 1; n <= ShippedLevels(); ++n) {
        const std::string name = "Level_" + std::to_string(n);
        SCOPED_TRACE(name);
        engine::World world;
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow(name, false, &error)) << error;
        world.Step();
        const LevelParameters* look = engine::SceneManager::FindFirstObjectByType<LevelParameters>();
        ASSERT_NE(look, nullptr);
        const glm::vec3 sun = Rgb(look->Light());
        const auto* enemy = engine::Assets::Load<engine::Material>("Material/Enemy");
        const auto* hero = engine::Assets::Load<engine::Material>("Material/Hero");
        const auto* ink = engine::Assets::Load<engine::Material>("Material/Ink");
        ASSERT_TRUE(enemy && hero && ink);

        const std::vector<glm::vec3> floors = PaintOf<Environment::Level::Floor>();
        ASSERT_EQ(floors.size(), 1u) << "one floor colour per level";
        const glm::vec3 floor = floors[0] * sun;
        EXPECT_GE(Apart(floor, Rgb(enemy->Color()) * sun), 40.0f) << "an enemy against the floor";
        EXPECT_GE(Apart(floor, Rgb(hero->Color()) * sun), 40.0f) << "the hero against the floor";
        EXPECT_GE(Apart(floor, Rgb(ink->Color())), 25.0f) << "the drawn path against the floor";
        std::vector<glm::vec3> round = PaintOf<Environment::Level::Wall>();
        for (const glm::vec3& c : PaintOf<Environment::Level::Obstacle::StaticObstacle>()) round.push_back(c);
        ASSERT_FALSE(round.empty());
        for (const glm::vec3& c : round)
            EXPECT_GE(Apart(floor, c * sun), 15.0f) << "a wall or block against the floor";

        for (const Look& other : looks) {
            const float apart = std::max({Apart(Rgb(look->Sky()->Color()), other.sky),
                                          Apart(Rgb(look->Fog()), other.fog), Apart(floors[0], other.floor)});
            EXPECT_GE(apart, 10.0f) << "looks like " << other.level;
        }
        looks.push_back({name, Rgb(look->Sky()->Color()), Rgb(look->Fog()), floors[0]});
    }
}

}  // namespace
