#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestAssets.h"

namespace shadow_test {

using Record = Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow;

/// Writes the level below, its materials and animations, and two prefabs of objects born in the
/// preview world, into `files`.
///
/// Scene "ShadowLevel": the flow owner, the container "Shadows" at (10, 0, 0), and two humanoids
/// without body or behaviour, painted "Material/Paint":
/// - the hero "Walker" at (0, 1, 0) turned 90 degrees about y, with an animator on "Test/Walker"
///   (layer "Base Layer": Idle, and Run while the bool "Run" is set) and the gravity-free rigid
///   bodies "Legs" (at its origin) and "Arms" (5 units ahead), which also carry its second renderer;
/// - the enemy "Guard" at (-5, 0, 0), one renderer, nothing else.
/// Prefabs "Test/Bolt" (on the layer "Default") and "Test/ShadowBolt" (on "Shadow"): enemies tagged
/// Secondary, with an animator, a renderer and a rigid body on the child "Tip".
void WriteShadowAssets(const testing_support::TestAssets& files);

/// GlobalGameState::Reset again when it goes, after the world (a fixture member made before it).
struct NormalFlows {
    NormalFlows() { Reset(); }
    ~NormalFlows() { Reset(); }
    static void Reset();
};

/// The level of WriteShadowAssets after its first frame, every flow at normal speed.
struct ShadowFixture : ::testing::Test {
    NormalFlows normal;
    testing_support::TestAssets files;
    bool written = (WriteShadowAssets(files), true);
    engine::World world;
    ShadowContainer* container = nullptr;
    CharacterPrefab* walker = nullptr;
    NPCPrefab* guard = nullptr;
    engine::Rigidbody* legs = nullptr;
    engine::Rigidbody* arms = nullptr;

    void SetUp() override;

    /// Writes the Primary flow as the slowing and boost states do.
    static void SlowPrimary(float timeScale);
    static void SetSecondary(float timeScale);
    /// The copies under the container, in the order they were made.
    std::vector<engine::GameObject*> Copies() const;
    /// The copy whose name is `name`, or nullptr.
    engine::GameObject* Copy(const std::string& name) const;
    /// The first animator of a humanoid.
    static engine::Animator& AnimatorOf(const Humanoid& humanoid) { return *humanoid.Animators().at(0); }
};

/// The world layer of the copies.
int ShadowLayer();

void ExpectVector(const glm::vec3& actual, const glm::vec3& expected, const std::string& what,
                  float eps = 1e-4f);

}  // namespace shadow_test
