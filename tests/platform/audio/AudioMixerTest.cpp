/*
 * Checks which mixer parameters can be read and written by name, and what loading reports when the
 * asset is badly authored. The first two tests load the project's own Audio/Mixer asset, while the
 * last writes a faulty one through TestAssets and collects the logged errors. Each test creates a
 * World before it loads a mixer.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace engine {
namespace {

TEST(AudioMixerTest, ProjectMixerExposesMusicAndSoundAtFullVolume) {
    World world;
    AudioMixer* mixer = Assets::Load<AudioMixer>("Audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->Groups(), (std::vector<std::string>{"Master", "Music", "Sound"}));
    for (const char* name : {"Music", "Sound"}) {
        // Starts away from the expected 0, so the check passes only if GetFloat really writes its
        // output.
        float value = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(name, value)) << name;
        EXPECT_EQ(value, 0.0f) << name;
    }
}

TEST(AudioMixerTest, OnlyExposedParametersCanBeSetAndRead) {
    World world;
    AudioMixer* mixer = Assets::Load<AudioMixer>("Audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_TRUE(mixer->SetFloat("Music", -80.0f));
    float value = 1.0f;
    EXPECT_TRUE(mixer->GetFloat("Music", value));
    EXPECT_EQ(value, -80.0f);
    EXPECT_TRUE(mixer->GetFloat("Sound", value));
    EXPECT_EQ(value, 0.0f) << "parameters are independent";

    // A group is not a parameter; an unknown name changes nothing and leaves the output alone.
    for (const char* name : {"Master", "music", ""}) {
        // Master is a group in this asset but has no exposed parameter, and "music" shows that
        // names are case-sensitive.
        EXPECT_FALSE(mixer->SetFloat(name, 3.0f)) << name;
        value = 7.0f;
        EXPECT_FALSE(mixer->GetFloat(name, value)) << name;
        EXPECT_EQ(value, 7.0f) << name;
    }
    EXPECT_EQ(Assets::Load<AudioMixer>("Audio/Mixer"), mixer) << "one shared mixer per path";
}

// The asset holds three mistakes: a repeated group, a repeated parameter and a parameter aimed at
// a group that is not listed. Each gives one error, groups before parameters, and none stops the
// load.
TEST(AudioMixerTest, AuthoringMistakesAreReported) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Bad.json", R"({"type": "AudioMixer", "fields": {
        "_groups": ["Master", "Music", "Music"],
        "_exposedParameters": [{"name": "Music", "group": "Music", "value": 0},
                               {"name": "Music", "group": "Music", "value": -10},
                               {"name": "Voice", "group": "Voices", "value": 0}]}})");
    std::vector<std::string> errors;
    // Raises the echo threshold so the expected errors don't clutter the output; the callback
    // still receives them.
    Log::SetMinimumEchoLevel(LogLevel::Exception);
    const int id = Log::AddCallback([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
    });
    World world;
    AudioMixer* mixer = Assets::Load<AudioMixer>("Audio/Bad");
    // The callback writes into a local vector, so it must be removed before this function returns.
    // Doing it ahead of the ASSERTs matters because a failed ASSERT returns at once.
    Log::RemoveCallback(id);
    Log::SetMinimumEchoLevel(LogLevel::Info);

    ASSERT_NE(mixer, nullptr) << "the mixer still loads; the mistakes are named";
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("group 'Music' is listed twice"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("parameter 'Music' is listed twice"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("'Voices'"), std::string::npos) << errors[2];
}

}  // namespace
}  // namespace engine
