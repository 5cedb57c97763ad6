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

inline json Ref(const std::string& id) {
    return {{"ref", id}};
}

/// The shipped enemy, named `name`, standing at `position`, with prefab overrides.
inline json Enemy(const std::string& name, const glm::vec3& position,
                  const json& overrides = json::object()) {
    // The fight is tested from the enemy's idle stance, where it neither patrols nor chases, and each
    // test starts the enemy's machine itself rather than when the hero is announced.
    json all = {{"stateMachine", {{"fields", {{"_firstState", Ref(name + "/idle")}}}}},
                {"starter", {{"enabled", false}}}};
    all.update(overrides);
    return {{"prefab", "NPC/Enemy"},
            {"id", name},
            {"name", name},
            {"position", {position.x, position.y, position.z}},
            {"overrides", all}};
}

/// Overrides giving the enemy `health`.
inline json Health(float health) {
    return {{"health", {{"fields", {{"_health", health}}}}}};
}

/// The shipped hero at the origin and the shipped enemies on a floor 40 units wide (top at y = 0),
/// with the hero container and the preview container of the main scene. The hero is handed to its
/// container as the generator would; its machine stays stopped, so it stands where it is put.
struct FightFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    FightFixture() { assets.CopyShipped({"prefabs", "resources"}); }

    // The game state and the flows start as the program does: every test begins with
    // GlobalGameState::Reset (tests/support/FreshGameState.cpp), and the world with its own clock.

    /// Loads the scene and lets one frame pass, so that every enemy has armed its weapons.
    void Load(const std::vector<json>& enemies, const std::vector<json>& extra = {}) {
        json objects = {
            {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
            {{"id", "generator"},
             {"name", "Generator"},
             {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
            {{"name", "CharacterContainer"},
             {"components",
              {{{"type", "CharacterContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}},
            {{"name", "Shadows"}, {"components", {{{"type", "ShadowContainer"}}}}},
            {{"name", "Floor"},
             {"position", {0, -0.5, 0}},
             {"components", {{{"type", "BoxCollider"}, {"fields", {{"_size", {40, 1, 40}}}}}}}},
            {{"prefab", "Characters/Hero"}, {"id", "hero"}, {"name", "Hero"}}};
        for (const json& enemy : enemies) objects.push_back(enemy);
        for (const json& object : extra) objects.push_back(object);
        assets.Write("scenes/Fight.json", json{{"objects", objects}}.dump());
        std::string error;
        engine::World& current = engine::World::Current();  // cases may run in worlds of their own
        ASSERT_TRUE(current.LoadSceneNow("Fight", false, &error)) << error;
        On<GenerateEnvironment>("Generator")->GenerateCharacter.Raise(&Hero());
        current.Step();
    }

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
    static void Walk(const Humanoid& humanoid, const glm::vec3& to, float speed = 4.0f) {
        engine::Rigidbody& body = *humanoid.Body()->Rigidbody();
        body.SetIsKinematic(true);  // kept where it is put, whatever it touches
        const float step = speed / 60.0f;
        for (int frame = 0; frame < 600; ++frame) {
            const glm::vec3 at = humanoid.Body()->GetTransform().Position();
            const glm::vec3 left = to - at;
            const float length = glm::length(left);
            if (length < 1e-4f) break;
            body.MovePosition(length <= step ? to : at + left / length * step);
            engine::World::Current().Step();
        }
    }

    /// Whether the machine of `humanoid` is in its state called `name`.
    static bool InState(const Humanoid& humanoid, const std::string& name) {
        engine::Transform* t = humanoid.GetTransform().Find("StateMachine/" + name);
        const auto* state = t ? t->GetGameObject().GetComponent<StateMachines::State>() : nullptr;
        return state && state->IsActiveAndEnabled();
    }

    /// The name of the state the body's animator plays on its base layer.
    static std::string Playing(const Humanoid& humanoid) {
        return humanoid.Body()->Animator()->GetCurrentStateInfo(0).ShortName();
    }
};

}  // namespace fight_test
