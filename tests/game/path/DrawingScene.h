#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/InkContainer.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace drawing_test {

using nlohmann::json;
using testing_support::Named;
using testing_support::On;

json Ref(const std::string& id);

/// A hero reduced to what drawing touches: its path and, on its body, its ink. It carries the Main tag
/// so the slowed world makes no preview copy of it.
json Hero(const glm::vec3& position, float ink, const json& extraComponents = json::array());

/// The drawing window with its two touch areas, hidden as the main scene holds it; with `ink` it
/// also carries the gauge and the recovery.
json ScreenObject(bool ink);

/// A main scene in miniature: the clocks, a generator that only announces (it is disabled, so it
/// loads nothing), the hero container, the drawing window and whatever a test adds. The hero sits in
/// the scene from the start and is handed to the container as the generator would spawn it. Levels
/// come from a progress whose current level has ink 10; the real prefabs and resources are there too.
struct DrawingFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    DrawingFixture();

    // The game state and the flows start as the program does: every test begins with
    // GlobalGameState::Reset (tests/support/FreshGameState.cpp), and the world with its own clock.

    /// Loads the scene into the current world and, unless told to wait, hands its hero to the
    /// container.
    void Load(const json& hero, bool ink, const std::vector<json>& extra = {}, bool spawn = true);
    static void Spawn();

    static PointsContainer& Path() { return *On<PointsContainer>("Hero"); }
    static InkContainer& Ink() { return *On<InkContainer>("Body"); }
    static DrawingScreen& Window() { return *On<DrawingScreen>("DrawingScreen"); }
    static void Open() { Named("DrawingScreen")->SetActive(true); }
};

}  // namespace drawing_test
