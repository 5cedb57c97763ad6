#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/foundation/State.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/GenerateEnvironment.h"
#include "game/level/LevelPrefab.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace screen_flow_test {

using nlohmann::json;

json Ref(const std::string& id);

json Component(const std::string& type, json fields = json::object(), bool enabled = true);

json Object(const std::string& id, json components, json children = json::array(), json position = {0, 0, 0});

struct TransitionData {
    std::string id, type, target;
    json fields = json::object();
};

/// A state placed disabled, its transitions below it, as the main scene places them.
json StateObject(const std::string& id, const std::string& type, json fields,
                 const std::vector<TransitionData>& transitions);

/// A humanoid reduced to what the screens and the camera read: a body with health, and for a hero
/// its points and in-game camera point.
json Humanoid(const std::string& id, bool hero, float health, json position = {0, 0, 0});

json Window(const std::string& id, const std::string& type, bool shown, json fields = json::object(),
            json children = json::array());

/// The main scene's screen and camera machines over stand-ins of the level, the hero, its preview
/// copy and the screens. `enemies` gives each enemy's health.
std::string Scene(const std::vector<float>& enemies);

/// The game's real assets (for the music tracks) in a folder of the test's own, beside the scene.
struct SceneAssets : testing_support::TestAssets {
    SceneAssets() { CopyShipped(); }
};

/// One world holding the scene, stepped in frames of 1/60 s.
struct ScreenFlowFixture : ::testing::Test {
    SceneAssets assets;
    engine::World world;

    /// The world the test runs in: the fixture's, or one a table case made for itself.
    static engine::World& Now() { return engine::World::Current(); }

    void Load(const std::vector<float>& enemies = {1.0f});

    /// What the generator announces once it has built the level, in its order.
    void Generate();

    template <class T>
    static T* On(const std::string& name) {
        return testing_support::On<T>(name);
    }
    static CharacterPrefab* Hero() { return On<CharacterPrefab>("hero"); }

    /// Names of the active states of the machine on object `machine`.
    static std::vector<std::string> Current(const std::string& machine);
};

}  // namespace screen_flow_test
