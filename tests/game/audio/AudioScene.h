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

namespace audio_scene {

/// Frames of a quarter second: the test clips last whole numbers of them.
constexpr float kFrame = 0.25f;

/// A throw-away project with the game's mixer and settings assets and four silent clips:
/// "Audio/A" 1 s, "Audio/B" 2 s, "Audio/C" 3 s, "Audio/D" 1 s. Scenes are loaded into its world.
class AudioScene {
public:
    AudioScene() {
        for (const char* asset : {"Audio/Mixer.json", "User/UserSettings.json"}) {
            std::filesystem::create_directories((_files.Dir() / "resources" / asset).parent_path());
            std::filesystem::copy_file(_realAssets / "resources" / asset, _files.Dir() / "resources" / asset);
        }
        const std::pair<const char*, std::uint32_t> clips[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 1}};
        for (const auto& [name, seconds] : clips)
            _files.Write(std::string("resources/Audio/") + name + ".wav",
                         audio_tests::WavBytes(seconds * 1000, 1000));
    }

    /// Loads `objects`, a scene's JSON list of objects; fails the test on bad data.
    void Load(const std::string& objects) {
        _files.Write("scenes/Test.json", R"({"objects": )" + objects + "}");
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Test", false, &error)) << error;
    }

private:
    std::filesystem::path _realAssets = engine::Assets::Root();
    testing_support::TestAssets _files;

public:
    engine::World world;
};

using testing_support::Named;
using testing_support::On;

/// The clips sounding on the audio source of object `name`, in the order they started.
inline std::vector<std::string> SoundingOn(const std::string& name) {
    std::vector<std::string> clips;
    const engine::AudioSource* source = On<engine::AudioSource>(name);
    engine::AudioSystem& system = engine::AudioSystem::Current();
    for (const engine::AudioSystem::Voice& voice : system.Voices())
        if (voice.source.Get() == source && system.IsPlaying(voice)) clips.push_back(voice.clip->Name());
    return clips;
}

}  // namespace audio_scene
