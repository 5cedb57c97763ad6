#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "game/flows/shadow/ShadowScene.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/World.h"
#include "support/TestAssets.h"

namespace npc_test {

/// A level for the game's own hero and enemy prefabs: the flow owner, the copies' container, the
/// character container (with a generator that never runs: the fixture announces the hero itself), a
/// 16 x 16 floor with its top at y = 0, and whatever a test adds. Every flow starts at normal speed.
struct NpcScene : ::testing::Test {
    shadow_test::NormalFlows normal;
    testing_support::TestAssets files;
    bool copied = (files.CopyShipped({"prefabs", "resources"}), true);
    engine::World world;
    CharacterPrefab* hero = nullptr;

    /// A wall (or block) cut out of the navigation mesh, as the levels' walls are.
    static std::string Wall(const char* name, glm::vec3 position, glm::vec3 size);
    /// An enemy from the NPC/Enemy prefab at (x, 0, z) facing `yaw`, patrolling between the points
    /// given (as the levels give them), with `overrides` (JSON members, "id": {...}) added to the
    /// prefab's.
    static std::string Enemy(const std::string& id, float x, float z, float yaw,
                             const std::vector<std::pair<float, float>>& patrol,
                             const std::string& overrides = "");
    /// The override that keeps an enemy from striking, for tests of its walking alone.
    static constexpr const char* Unarmed = R"("attackParameters": {"fields": {"_minDistanceToAttack": 0}})";

    /// Loads the level with `objects` besides its fixed ones, then runs its first frame.
    void Load(const std::vector<std::string>& objects);
    /// Spawns the hero at (x, 0, z) and runs one frame; the enemies hear of it once it is announced.
    void SpawnHero(float x, float z);
    /// Keeps the hero from striking enemies that come near it, for tests of their walking alone.
    void DisarmHero();
    /// Tells the enemies the hero is there, as the level generator does.
    void AnnounceHero();
    /// The enemy of the level with the given object name.
    NPCPrefab* EnemyNamed(const std::string& name) const;
    /// Frames of 1/60 s for `seconds`.
    void Run(float seconds) { world.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    /// The object name of the current state of an enemy's machine, or "" when it is stopped.
    static std::string StateOf(const NPCPrefab& npc);
    static glm::vec3 BodyAt(const Humanoid& humanoid);
    /// Moves a humanoid's body to `position` and keeps it there: kinematic, so neither gravity nor
    /// contacts shift it.
    static void PinBody(Humanoid& humanoid, const glm::vec3& position);
};

}  // namespace npc_test
