#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "support/TestAssets.h"

namespace humanoid_test {

/// A static 40 x 1 x 40 floor on the default layer, its top at y = 0.
nlohmann::json Floor();

/// An instance of one of the game's own prefabs ("Characters/Hero", "NPC/Enemy"), with the scene
/// format's overrides and extra children.
nlohmann::json Instance(const std::string& prefab, const std::string& id,
                        const nlohmann::json& overrides = nlohmann::json::object(),
                        const std::vector<nlohmann::json>& children = {});

/// A world whose assets folder holds the game's real prefabs and resources, so tests run the
/// shipped humanoids, plus the scenes a test writes.
struct HumanoidFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    HumanoidFixture();

    /// Loads a scene of `objects` into the current world and returns its roots in file order.
    const std::deque<engine::GameObject*>& Load(const std::vector<nlohmann::json>& objects);

    /// The hero of a scene with a floor and the shipped hero.
    CharacterPrefab& LoadHero(const nlohmann::json& overrides = nlohmann::json::object(),
                              const std::vector<nlohmann::json>& children = {}) {
        return *Load({Floor(), Instance("Characters/Hero", "hero", overrides, children)})
                    .at(1)
                    ->GetComponent<CharacterPrefab>();
    }

    /// The enemy of a scene with a floor and the shipped enemy.
    NPCPrefab& LoadEnemy();
};

}  // namespace humanoid_test
