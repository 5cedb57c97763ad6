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

inline json Ref(const std::string& id) {
    return {{"ref", id}};
}

/// A hero reduced to what drawing touches: its path and, on its body, its ink. It carries the Main tag
/// so the slowed world makes no preview copy of it.
inline json Hero(const glm::vec3& position, float ink, const json& extraComponents = json::array()) {
    json components = {
        {{"type", "CharacterPrefab"},
         {"fields", {{"_physicalFlow", 0}, {"_body", Ref("hero_body")}, {"_container", Ref("hero")}}}},
        {{"type", "PointsContainer"}}};
    for (const json& c : extraComponents) components.push_back(c);
    return {{"id", "hero"},
            {"name", "Hero"},
            {"position", {position.x, position.y, position.z}},
            {"components", components},
            {"children",
             {{{"id", "hero_body"},
               {"name", "Body"},
               {"components",
                {{{"type", "Body"}, {"fields", {{"_inkContainer", Ref("hero_body")}}}},
                 {{"type", "InkContainer"}, {"fields", {{"_ink", ink}}}}}}}}}};
}

/// The drawing window with its two touch areas, hidden as the main scene holds it; with `ink` it
/// also carries the gauge and the recovery.
inline json ScreenObject(bool ink) {
    json screenFields = {{"_inputScreen", Ref("input_screen")}, {"_inputRange", Ref("input_range")}};
    json components = {{{"type", "CanvasGroup"}}, {{"type", "DrawingScreen"}, {"fields", screenFields}}};
    json children = {
        {{"id", "input_screen"}, {"name", "InputScreen"}, {"components", {{{"type", "UITouchArea"}}}}},
        {{"id", "input_range"}, {"name", "InputRange"}, {"components", {{{"type", "UITouchArea"}}}}}};
    if (ink) {
        const json gameData = {{"asset", "User/UserGameData"}};
        components[1]["fields"]["_inkIndicator"] = Ref("gauge");
        components.push_back({{"type", "InkRecovery"},
                              {"fields", {{"_gameData", gameData}, {"_screen", Ref("drawing_screen")}}}});
        children.push_back(
            {{"id", "gauge"},
             {"name", "Gauge"},
             {"components",
              {{{"type", "Image"}},
               {{"type", "InkIndicator"},
                {"fields", {{"_gameData", gameData}, {"_inkrecovery", Ref("drawing_screen")}}}}}}});
    }
    return {{"id", "drawing_screen"},
            {"name", "DrawingScreen"},
            {"active", false},
            {"components", components},
            {"children", children}};
}

/// A main scene in miniature: the clocks, a generator that only announces (it is disabled, so it
/// loads nothing), the hero container, the drawing window and whatever a test adds. The hero sits in
/// the scene from the start and is handed to the container as the generator would spawn it. Levels
/// come from a progress whose current level has ink 10; the real prefabs and resources are there too.
struct DrawingFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    DrawingFixture() {
        assets.CopyShipped({"prefabs", "resources"});
        level_test::WritePlayerAssets(assets, {{"Hero", true}}, {{"Level_1", false}});
    }

    // The game state and the flows start as the program does: every test begins with
    // GlobalGameState::Reset (tests/support/FreshGameState.cpp), and the world with its own clock.

    /// Loads the scene into the current world and, unless told to wait, hands its hero to the
    /// container.
    void Load(const json& hero, bool ink, const std::vector<json>& extra = {}, bool spawn = true) {
        json objects = {
            {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
            {{"id", "generator"},
             {"name", "Generator"},
             {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
            {{"id", "character_container"},
             {"name", "CharacterContainer"},
             {"components",
              {{{"type", "CharacterContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}},
            hero,
            ScreenObject(ink)};
        for (const json& e : extra) objects.push_back(e);
        assets.Write("scenes/Drawing.json", json{{"objects", objects}}.dump());
        std::string error;
        engine::World& current = engine::World::Current();  // cases may run in worlds of their own
        ASSERT_TRUE(current.LoadSceneNow("Drawing", false, &error)) << error;
        if (spawn) Spawn();
    }
    static void Spawn() {
        On<GenerateEnvironment>("Generator")->GenerateCharacter.Raise(On<CharacterPrefab>("Hero"));
    }

    static PointsContainer& Path() { return *On<PointsContainer>("Hero"); }
    static InkContainer& Ink() { return *On<InkContainer>("Body"); }
    static DrawingScreen& Window() { return *On<DrawingScreen>("DrawingScreen"); }
    static void Open() { Named("DrawingScreen")->SetActive(true); }
};

}  // namespace drawing_test
