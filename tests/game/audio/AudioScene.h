#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/AudioTestSupport.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

class UserSettings;
namespace engine {
class AudioMixer;
}

namespace audio_scene {

/// Frames of a quarter second: the test clips last whole numbers of them.
constexpr float kFrame = 0.25f;

/// A throw-away project with the game's mixer and settings assets and four silent clips:
/// "Audio/A" 1 s, "Audio/B" 2 s, "Audio/C" 3 s, "Audio/D" 1 s. Scenes are loaded into its world.
class AudioScene {
public:
    AudioScene();

    /// Loads `objects`, a scene's JSON list of objects; fails the test on bad data.
    void Load(const std::string& objects);

private:
    std::filesystem::path _realAssets = engine::Assets::Root();
    testing_support::TestAssets _files;

public:
    engine::World world;
};

using testing_support::Named;
using testing_support::On;

/// The clips sounding on the audio source of object `name`, in the order they started.
std::vector<std::string> SoundingOn(const std::string& name);

/// The game's mixer ("Audio/Mixer") and the player's settings ("User/UserSettings") as loaded.
engine::AudioMixer& Mixer();
UserSettings& Settings();
/// The mixer's `parameter` now; fails the test when the mixer has no such parameter.
float Level(const char* parameter);

}  // namespace audio_scene
