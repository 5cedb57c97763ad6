#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/foundation/Game.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "game/foundation/State.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace hero_path_test {

using nlohmann::json;
using testing_support::Named;
using testing_support::On;

json Ref(const std::string& id);

/// A box on the default layer (which the drawing ray sees) carrying `marker`.
json Surface(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
             const std::string& marker);

/// The drawing window, hidden as the main scene holds it: its two touch areas, its ink gauge and the
/// ink recovery the gauge listens to.
json DrawingWindow();

/// A main scene in miniature around the shipped hero standing at the origin: a floor 40 units wide
/// (Floor, top at y = 0), a wall across it at z = 4 (Wall), a camera looking down on both, the
/// menu and the drawing window registered in ScreensInMainScene, the hero container and the preview
/// container.
struct HeroPathFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    HeroPathFixture();

    // The game state and the flows start as the program does: every test begins with
    // GlobalGameState::Reset (tests/support/FreshGameState.cpp), and the world with its own clock.

    /// Loads the scene, hands the hero to its container as the generator would, opens the drawing
    /// window and lets one frame pass.
    void Load(const json& heroOverrides = json::object());

    static CharacterPrefab& Hero() { return *On<CharacterPrefab>("Hero"); }
    static PointsContainer& Path() { return *Hero().PointContainer(); }
    static DrawingScreen& Window() { return *On<DrawingScreen>("DrawingScreen"); }
    static UITouchArea& Screen() { return *Window().InputScreen(); }
    static UITouchArea& Range() { return *Window().InputRange(); }

    /// The screen point at which the camera shows `world`.
    static glm::vec3 At(const glm::vec3& world);

    /// The state of `hero`'s machine called `name` ("Idle", "PathDraw", "PathFollow", "Dead").
    static StateMachines::State& StateOf(const CharacterPrefab& hero, const std::string& name);
    static bool Current(const CharacterPrefab& hero, const std::string& name) {
        return StateOf(hero, name).IsActiveAndEnabled();
    }
};

}  // namespace hero_path_test
