/*
 * Checks how loud a sound ends up, from a decibel level in the mixer asset down to the volume of
 * an SDL_mixer channel. Tests that need a mixer write its JSON through TestAssets before they
 * create a World and load the asset. Sources then start voices in the current AudioSystem, and
 * each voice's gain multiplies source volume, one-shot scale and group gain. Changes to a level
 * are looked for after World::Step. Two tests choose the audio driver themselves, one to force the
 * null backend and one to reach SDL_mixer.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunMode.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/AudioTestSupport.h"
#include "support/TestAssets.h"

namespace {

using audio_tests::ClipOfLength;
using audio_tests::LogRecorder;
using audio_tests::WindowedRunWithAudioDriver;
using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;

// A mixer as the game's, plus a master level and a group no parameter drives.
constexpr const char* kMixer = R"({"type": "AudioMixer", "fields": {
    "_groups": ["Master", "Music", "Sound", "Voices"],
    "_exposedParameters": [{"name": "Music", "group": "Music", "value": 0},
                           {"name": "Sound", "group": "Sound", "value": 0},
                           {"name": "Master", "group": "Master", "value": 0}]}})";

// Amplitude is 10^(dB/20), so -20 dB gives 0.1 and 6.0206 dB gives 2. The curve is cut at -80:
// -79.9 dB still yields about 0.0001, while -80 and anything lower yields zero.
TEST(AudioGainTest, DecibelsBecomeAmplitudeAndMinusEightyIsSilence) {
    const std::pair<float, float> cases[] = {{0.0f, 1.0f},    {-6.0206f, 0.5f},     {-20.0f, 0.1f},
                                             {6.0206f, 2.0f}, {-79.9f, 1.0116e-4f}, {-80.0f, 0.0f},
                                             {-200.0f, 0.0f}};
    // The tolerance is a thousandth of the expected gain, so it shrinks with the value and is zero
    // for the silent cases, which must come out as exactly 0.
    for (const auto& [decibels, gain] : cases)
        EXPECT_NEAR(AudioMixer::DecibelsToGain(decibels), gain, gain * 1e-3f) << decibels << " dB";
}

TEST(AudioGainTest, AGroupPlaysAtItsOwnLevelTimesMasters) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Mixer.json", kMixer);
    engine::World world;
    AudioMixer* mixer = engine::Assets::Load<AudioMixer>("Audio/Mixer");
    ASSERT_NE(mixer, nullptr);
    // -6.0206 dB is a factor of 0.5 and -20 dB a factor of 0.1, so Music should reach 0.5 * 0.1 =
    // 0.05.
    mixer->SetFloat("Music", -6.0206f);
    mixer->SetFloat("Master", -20.0f);
    // Sound sits at 0 dB and Voices has no parameter, so both are left with Master's 0.1. Master
    // is not multiplied by itself, which would give 0.01. An empty or unknown group name also
    // falls back to Master's level.
    const std::pair<const char*, float> cases[] = {{"Music", 0.05f}, {"Sound", 0.1f}, {"Voices", 0.1f},
                                                   {"Master", 0.1f}, {"", 0.1f},      {"Nowhere", 0.1f}};
    for (const auto& [group, gain] : cases) EXPECT_NEAR(mixer->GroupGain(group), gain, 1e-5f) << group;
    mixer->SetFloat("Master", -80.0f);
    EXPECT_EQ(mixer->GroupGain("Sound"), 0.0f) << "a silent master silences every group";
}

TEST(AudioGainTest, VoicesFollowVolumeOneShotScaleAndTheMixerFromTheNextFrame) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Mixer.json", kMixer);
    engine::World world;
    AudioMixer* mixer = engine::Assets::Load<AudioMixer>("Audio/Mixer");
    // Ten seconds is far longer than the two steps below, so neither voice ends while its gain is
    // being compared.
    auto clip = ClipOfLength(10.0f);
    auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    source->SetOutputGroup("Music");
    source->SetClip(clip.get());
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(clip.get(), 0.5f);
    AudioSystem& system = AudioSystem::Current();
    ASSERT_EQ(system.Mixer(), mixer) << "sources play through the project's mixer";
    // Collects the gains in voice order: the source's own clip first, then the one-shot, as they
    // were started.
    auto gains = [&] {
        std::vector<float> out;
        for (const AudioSystem::Voice& voice : system.Voices()) out.push_back(voice.gain);
        return out;
    };
    // The clip plays at volume 0.5 and the one-shot at 0.5 * 0.5 = 0.25. These values are exact in
    // binary, so plain equality works.
    EXPECT_EQ(gains(), (std::vector<float>{0.5f, 0.25f}));

    mixer->SetFloat("Music", -80.0f);
    // The step carries the new mixer level to voices that are already sounding.
    world.Step();
    EXPECT_EQ(gains(), (std::vector<float>{0.0f, 0.0f}));
    EXPECT_TRUE(source->IsPlaying()) << "a silenced group keeps its sounds running";
    mixer->SetFloat("Music", 0.0f);
    // Back at 0 dB and full volume the clip reaches 1.0, while the one-shot keeps the scale of 0.5
    // it was started with.
    source->SetVolume(1.0f);
    world.Step();
    EXPECT_EQ(gains(), (std::vector<float>{1.0f, 0.5f})) << "audible again where they are";
    // Volume is limited to 1 when it is set, so a source cannot amplify its clip.
    source->SetVolume(3.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
}

TEST(AudioGainTest, AnUnknownGroupPlaysThroughMasterWithOneWarning) {
    testing_support::TestAssets files;
    files.Write("resources/Audio/Mixer.json", kMixer);
    // Declared before the world, so it also records what is logged while the world is set up and
    // is still there when the world is torn down.
    LogRecorder log;
    engine::World world;
    engine::Assets::Load<AudioMixer>("Audio/Mixer")->SetFloat("Master", -6.0206f);
    auto clip = ClipOfLength(1.0f);
    // Two sources name the same unknown group and several frames follow, which shows that the
    // warning is given neither per source nor per frame.
    for (int i = 0; i < 2; ++i) {
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->SetOutputGroup("Choir");
        source->PlayOneShot(clip.get());
    }
    world.Step(3);
    // The unknown group adds no factor of its own: Master's -6.0206 dB alone gives 0.5, with a
    // small tolerance for the rounded decibel figure.
    for (const AudioSystem::Voice& voice : AudioSystem::Current().Voices())
        EXPECT_NEAR(voice.gain, 0.5f, 1e-5f);
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("'Choir'"), std::string::npos) << log.warnings[0];
}

// No mixer file is written here, so the system's mixer is null. Naming a group is then no mistake:
// the gain stays 1 and nothing is logged.
TEST(AudioGainTest, WithoutAProjectMixerEveryGroupPlaysAtFullGain) {
    testing_support::TestAssets files;
    LogRecorder log;
    engine::World world;
    auto clip = ClipOfLength(1.0f);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetOutputGroup("Music");
    source->PlayOneShot(clip.get());
    EXPECT_EQ(AudioSystem::Current().Mixer(), nullptr);
    EXPECT_EQ(AudioSystem::Current().Voices().at(0).gain, 1.0f);
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
}

TEST(AudioGainTest, WithoutASoundDeviceTheGamePlaysSilentlyAfterOneWarning) {
    // The driver is chosen before the world and any source exist, so it is in place by the time a
    // backend is needed.
    WindowedRunWithAudioDriver noDevice("no-such-driver");
    LogRecorder log;
    engine::World world;
    auto clip = ClipOfLength(0.5f);
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip.get());
    source->Play();
    EXPECT_STREQ(AudioSystem::Current().BackendName(), "null");
    EXPECT_TRUE(source->IsPlaying());
    // Thirty default frames use up the half-second clip, so the null backend has to end voices by
    // elapsed time although nothing is heard.
    world.Step(30);
    EXPECT_FALSE(source->IsPlaying()) << "the stand-in still keeps time";
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("sound device"), std::string::npos) << log.warnings[0];
}

TEST(AudioGainTest, SdlMixerChannelsCarryTheVoicesGain) {
    // SDL's "dummy" driver consumes the mix without hardware, so the real backend runs anywhere.
    WindowedRunWithAudioDriver dummy("dummy");
    testing_support::TestAssets files;
    files.Write("resources/Audio/Mixer.json", kMixer);
    engine::World world;
    AudioMixer* mixer = engine::Assets::Load<AudioMixer>("Audio/Mixer");
    auto clip = ClipOfLength(0.5f);
    auto* source = engine::GameObject::Create("Music")->AddComponent<AudioSource>();
    source->SetOutputGroup("Music");
    source->SetClip(clip.get());
    // Looping keeps the song's channel occupied across the steps below, so later volume readings
    // still belong to this voice.
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(clip.get(), 0.5f);
    AudioSystem& system = AudioSystem::Current();
    ASSERT_STREQ(system.BackendName(), "SDL_mixer");
    ASSERT_EQ(system.Voices().size(), 2u);
    // With this backend a voice's id is the SDL_mixer channel number, which lets the test query
    // the library directly.
    const int song = system.Voices()[0].id;
    const int shot = system.Voices()[1].id;
    EXPECT_NE(song, shot) << "one channel per voice";
    // A volume of -1 makes Mix_Volume report the level without changing it. Full scale is 128, so
    // gain 0.5 reads 64 and gain 0.25 reads 32.
    EXPECT_EQ(Mix_Volume(song, -1), 64);
    EXPECT_EQ(Mix_Volume(shot, -1), 32);
    EXPECT_TRUE(source->IsPlaying());

    mixer->SetFloat("Music", -80.0f);
    world.Step();
    EXPECT_EQ(Mix_Volume(song, -1), 0);
    mixer->SetFloat("Music", 0.0f);
    world.Step();
    EXPECT_EQ(Mix_Volume(song, -1), 64);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Stop must free the channel at once; no step comes between the call and this check.
    EXPECT_EQ(Mix_Playing(song), 0);
}

// The gain is multiplied by MIX_MAX_VOLUME, 128, so 0.25 becomes 32. Gains above 1 are possible,
// since a group may be set above 0 dB, and they are held at the maximum.
TEST(AudioGainTest, ChannelVolumeIsTheGainOnSdlMixersScaleAndSaturates) {
    const std::pair<float, int> cases[] = {
        {0.0f, 0}, {0.25f, 32}, {1.0f, MIX_MAX_VOLUME}, {2.0f, MIX_MAX_VOLUME}};
    for (const auto& [gain, volume] : cases)
        EXPECT_EQ(engine::SdlAudioBackend::ChannelVolume(gain), volume) << gain;
}

}  // namespace
