#pragma once

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/State.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/GenerateEnvironment.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace fight_test {

using nlohmann::json;
using testing_support::Named;
using testing_support::On;

json Ref(const std::string& id);

/// The shipped enemy, named `name`, standing at `position`, with prefab overrides.
json Enemy(const std::string& name, const glm::vec3& position, const json& overrides = json::object());

/// Overrides giving the enemy `health`.
json Health(float health);

/// The shipped hero at the origin and the shipped enemies on a floor 40 units wide (top at y = 0),
/// with the hero container and the preview container of the main scene. The hero is handed to its
/// container as the generator would; its machine stays stopped, so it stands where it is put.
struct FightFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    FightFixture();

    // The game state and the flows start as the program does: every test begins with
    // GlobalGameState::Reset (tests/support/FreshGameState.cpp), and the world with its own clock.

    /// Loads the scene and lets one frame pass, so that every enemy has armed its weapons.
    void Load(const std::vector<json>& enemies, const std::vector<json>& extra = {});

    static CharacterPrefab& Hero() { return *On<CharacterPrefab>("Hero"); }
    static NPCPrefab& EnemyNamed(const std::string& name) { return *On<NPCPrefab>(name); }
    static float HealthOf(const Humanoid& humanoid) { return humanoid.Body()->HealthContainer()->Health(); }

    /// The preview copy of the object called `name`, once the world is slowed.
    template <class T>
    static T* CopyOf(const std::string& name) {
        return On<T>(name + "(Shadow)");
    }

    /// Slows the real world as a finger going down does, so that every flow-aware object makes its
    /// preview copy, and lets a frame pass.
    static void StartPreview() {
        PhysicalEnvironment::SetPrimaryFlow({0.1f, 0.002f});
        engine::World::Current().Step();
    }

    /// Carries `humanoid`'s body along a straight line to `to` (its height included) at `speed`
    /// units a second, one physics step at a time, as its run or its steering would.
    static void Walk(const Humanoid& humanoid, const glm::vec3& to, float speed = 4.0f);

    /// Whether the machine of `humanoid` is in its state called `name`.
    static bool InState(const Humanoid& humanoid, const std::string& name);

    /// The name of the state the body's animator plays on its base layer.
    static std::string Playing(const Humanoid& humanoid) {
        return humanoid.Body()->Animator()->GetCurrentStateInfo(0).ShortName();
    }
};

}  // namespace fight_test
