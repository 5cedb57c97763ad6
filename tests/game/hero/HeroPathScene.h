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

inline json Ref(const std::string& id) {
    return {{"ref", id}};
}

/// A box on the default layer (which the drawing ray sees) carrying `marker`.
inline json Surface(const std::string& name, const glm::vec3& centre, const glm::vec3& size,
                    const std::string& marker) {
    return {
        {"name", name},
        {"position", {centre.x, centre.y, centre.z}},
        {"components",
         {{{"type", "BoxCollider"}, {"fields", {{"_size", {size.x, size.y, size.z}}}}}, {{"type", marker}}}}};
}

/// The drawing window, hidden as the main scene holds it: its two touch areas, its ink gauge and the
/// ink recovery the gauge listens to.
inline json DrawingWindow() {
    const json gameData = {{"asset", "User/UserGameData"}};
    return {{"id", "drawing_screen"},
            {"name", "DrawingScreen"},
            {"active", false},
            {"components",
             {{{"type", "CanvasGroup"}},
              {{"type", "DrawingScreen"},
               {"fields",
                {{"_inputScreen", Ref("input_screen")},
                 {"_inputRange", Ref("input_range")},
                 {"_inkIndicator", Ref("gauge")}}}},
              {{"type", "InkRecovery"},
               {"fields", {{"_gameData", gameData}, {"_screen", Ref("drawing_screen")}}}}}},
            {"children",
             {{{"id", "input_screen"}, {"name", "InputScreen"}, {"components", {{{"type", "UITouchArea"}}}}},
              {{"id", "input_range"}, {"name", "InputRange"}, {"components", {{{"type", "UITouchArea"}}}}},
              {{"id", "gauge"},
               {"name", "Gauge"},
               {"components",
                {{{"type", "Image"}},
                 {{"type", "InkIndicator"},
                  {"fields", {{"_gameData", gameData}, {"_inkrecovery", Ref("drawing_screen")}}}}}}}}}};
}

/// A main scene in miniature around the shipped hero standing at the origin: a floor 40 units wide
/// (Floor, top at y = 0), a wall across it at z = 4 (Wall), a camera looking down on both, the
/// menu and the drawing window registered in ScreensInMainScene, the hero container and the preview
/// container.
struct HeroPathFixture : ::testing::Test {
    testing_support::TestAssets assets;
    engine::World world;

    HeroPathFixture() {
        assets.CopyShipped({"prefabs", "resources"});
        level_test::WritePlayerAssets(assets, {{"Hero", true}}, {{"Level_1", false}});
    }

    // The game state and the flows start as the program does: every test begins with
    // GlobalGameState::Reset (tests/support/FreshGameState.cpp), and the world with its own clock.

    /// Loads the scene, hands the hero to its container as the generator would, opens the drawing
    /// window and lets one frame pass.
    void Load(const json& heroOverrides = json::object()) {
        const json objects = {
            {{"name", "Environment"}, {"components", {{{"type", "PhysicalEnvironment"}}}}},
            {{"id", "generator"},
             {"name", "Generator"},
             {"components", {{{"type", "GenerateEnvironment"}, {"enabled", false}}}}},
            {{"name", "CharacterContainer"},
             {"components",
              {{{"type", "CharacterContainer"}, {"fields", {{"_generator", Ref("generator")}}}}}}},
            {{"name", "Shadows"}, {"components", {{{"type", "ShadowContainer"}}}}},
            {{"name", "Camera"}, {"position", {0, 14, -8}}, {"components", {{{"type", "Camera"}}}}},
            Surface("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Floor"),
            Surface("Wall", {0, 0.5f, 4}, {12, 1, 1}, "Wall"),
            DrawingWindow(),
            {{"id", "menu"},
             {"name", "Menu"},
             {"components", {{{"type", "CanvasGroup"}}, {{"type", "MenuScreen"}}}}},
            {{"name", "Screens"},
             {"components",
              {{{"type", "ScreensInMainScene"},
                {"fields", {{"_menuScreen", Ref("menu")}, {"_drawingScreen", Ref("drawing_screen")}}}}}}},
            {{"prefab", "Characters/Hero"}, {"id", "hero"}, {"overrides", heroOverrides}}};
        assets.Write("scenes/HeroPath.json", json{{"objects", objects}}.dump());
        std::string error;
        engine::World& current = engine::World::Current();  // cases may run in worlds of their own
        ASSERT_TRUE(current.LoadSceneNow("HeroPath", false, &error)) << error;
        Named("Camera")->GetTransform().LookAt({0, 0, 0});
        On<GenerateEnvironment>("Generator")->GenerateCharacter.Raise(&Hero());
        Named("DrawingScreen")->SetActive(true);
        current.Step();
    }

    static CharacterPrefab& Hero() { return *On<CharacterPrefab>("Hero"); }
    static PointsContainer& Path() { return *Hero().PointContainer(); }
    static DrawingScreen& Window() { return *On<DrawingScreen>("DrawingScreen"); }
    static UITouchArea& Screen() { return *Window().InputScreen(); }
    static UITouchArea& Range() { return *Window().InputRange(); }

    /// The screen point at which the camera shows `world`.
    static glm::vec3 At(const glm::vec3& world) {
        const glm::vec3 p = engine::Camera::Main()->WorldToScreenPoint(world);
        return {p.x, p.y, 0.0f};
    }

    /// The state of `hero`'s machine called `name` ("Idle", "PathDraw", "PathFollow", "Dead").
    static StateMachines::State& StateOf(const CharacterPrefab& hero, const std::string& name) {
        return *hero.GetTransform()
                    .Find("StateMachine/" + name)
                    ->GetGameObject()
                    .GetComponent<StateMachines::State>();
    }
    static bool Current(const CharacterPrefab& hero, const std::string& name) {
        return StateOf(hero, name).IsActiveAndEnabled();
    }
};

}  // namespace hero_path_test
