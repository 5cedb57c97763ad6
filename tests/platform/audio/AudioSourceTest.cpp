/*
 * Checks when an AudioSource sounds and when it falls silent: on play, stop, activation, change of
 * clip and running out of time. The tests drive sources by hand, advance the World in frames of
 * known length and then look at IsPlaying or at the voices of the current AudioSystem. Runs here
 * use the null backend, so a clip ends by counted time and results don't depend on hardware.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/AudioTestSupport.h"

namespace {

using audio_tests::ClipOfLength;
using audio_tests::LogRecorder;
using engine::AudioSource;
using engine::AudioSystem;

// Adds the component before the clip is set, so the source has nothing to play on activation and
// stays silent until a test calls Play.
AudioSource* MakeSource(engine::AudioClip* clip = nullptr, bool loop = false) {
    auto* source = engine::GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetLoop(loop);
    return source;
}

/// Names of the clips sounding now, in the order they started.
std::vector<std::string> Sounding() {
    std::vector<std::string> names;
    AudioSystem& system = AudioSystem::Current();
    // Voices are kept in starting order, and the names come out in that order; one that has ended
    // is left out even if it is still listed.
    for (const AudioSystem::Voice& voice : system.Voices())
        if (system.IsPlaying(voice)) names.push_back(voice.clip->Name());
    return names;
}

TEST(AudioSourceTest, HeadlessRunsPlayOnTheNullBackend) {
    engine::World world;
    MakeSource();
    EXPECT_STREQ(AudioSystem::Current().BackendName(), "null");
}

// A clip must survive every frame but the last and end on the frame that reaches its length: 0.5 s
// at 1/60 s per frame takes 30 frames, and 1 s at 0.25 s takes 4. Time scales of 0.1 and 0 leave
// the count at 4.
TEST(AudioSourceTest, AClipStopsPlayingWhenItsLengthOfRealTimeHasPassed) {
    struct Case {
        float length, frame, timeScale;
        int framesToEnd;
    };
    // Slow motion and pause scale game time only: a sound runs on real time.
    const Case cases[] = {{0.5f, 1.0f / 60.0f, 1.0f, 30},
                          {1.0f, 0.25f, 1.0f, 4},
                          {1.0f, 0.25f, 0.1f, 4},
                          {1.0f, 0.25f, 0.0f, 4}};
    for (const Case& c : cases) {
        engine::World world;
        world.Step(3, c.frame);  // the clock need not start at zero
        engine::Time::SetTimeScale(c.timeScale);
        auto clip = ClipOfLength(c.length);
        AudioSource* source = MakeSource(clip.get());
        source->Play();
        EXPECT_TRUE(source->IsPlaying()) << c.length;
        world.Step(c.framesToEnd - 1, c.frame);
        EXPECT_TRUE(source->IsPlaying()) << c.length << " s at " << c.frame;
        world.Step(1, c.frame);
        EXPECT_FALSE(source->IsPlaying()) << c.length << " s at " << c.frame;
        // An ended voice is removed from the system as well, not just reported as stopped.
        EXPECT_TRUE(AudioSystem::Current().Voices().empty());
    }
}

TEST(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
    engine::World world;
    auto clip = ClipOfLength(0.5f);
    AudioSource* source = MakeSource(clip.get(), true);
    source->Play();
    // Forty frames of 0.25 s make 10 s, twenty times the clip's length.
    world.Step(40, 0.25f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

// Timeline in seconds: the song and a blip start at 0, and a second blip at 0.25. The first blip
// ends at 0.5, where the song is restarted; the second ends at 0.75, and the restarted song ends
// at 1.5.
TEST(AudioSourceTest, OneShotsOverlapEachOtherAndTheSourcesClip) {
    engine::World world;
    auto song = ClipOfLength(1.0f, "song");
    auto blip = ClipOfLength(0.5f, "blip");
    AudioSource* source = MakeSource(song.get());
    source->Play();
    source->PlayOneShot(blip.get());
    world.Step(1, 0.25f);
    source->PlayOneShot(blip.get());
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"song", "blip", "blip"}));
    world.Step(1, 0.25f);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"song", "blip"})) << "the first blip has ended";
    source->Play();  // restarts the song, leaves the blip alone
    // Restarting replaces the song's voice with a new one, so it moves behind the blip in starting
    // order.
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"blip", "song"}));
    world.Step(1, 0.25f);
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"song"}));
    // This reaches 1.25 s, past the 1.0 s at which the song would have ended without the restart.
    world.Step(2, 0.25f);
    EXPECT_TRUE(source->IsPlaying()) << "three quarters of a second after its restart the song goes on";
    world.Step(1, 0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

// The clip loops, so only Stop can end it here, and the one-shot must go with it.
TEST(AudioSourceTest, StopSilencesTheClipAndEveryOneShot) {
    engine::World world;
    auto clip = ClipOfLength(1.0f);
    AudioSource* source = MakeSource(clip.get(), true);
    source->Play();
    source->PlayOneShot(clip.get());
    source->Stop();
    EXPECT_TRUE(Sounding().empty());
}

TEST(AudioSourceTest, PlayOnAwakePlaysAtEachActivationAndDeactivationSilences) {
    for (bool playOnAwake : {true, false}) {
        engine::World world;
        auto clip = ClipOfLength(1.0f);
        auto* object = engine::GameObject::Create("Speaker");
        // The object is inactive while the component is set up, so the clip and the play-on-awake
        // flag are in place when the first activation reads them.
        object->SetActive(false);
        auto* source = object->AddComponent<AudioSource>();
        source->SetClip(clip.get());
        source->SetPlayOnAwake(playOnAwake);
        object->SetActive(true);
        EXPECT_EQ(source->IsPlaying(), playOnAwake);
        // Gives deactivation something to silence in the run without play-on-awake too.
        source->PlayOneShot(clip.get());
        object->SetActive(false);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_TRUE(Sounding().empty());
        // A second activation starts the clip again, so play-on-awake is not limited to the
        // object's first one.
        object->SetActive(true);
        EXPECT_EQ(source->IsPlaying(), playOnAwake);
    }
}

// SetClip ends only the voice of the source's own clip. A one-shot goes on even when it plays the
// clip being replaced, and the new clip stays silent until Play.
TEST(AudioSourceTest, ANewClipStopsTheOldOneAndWaitsForPlay) {
    engine::World world;
    auto first = ClipOfLength(1.0f, "first");
    auto second = ClipOfLength(1.0f, "second");
    AudioSource* source = MakeSource(first.get());
    source->Play();
    source->PlayOneShot(first.get());
    source->SetClip(first.get());
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"first", "first"})) << "the same clip changes nothing";
    source->SetClip(second.get());
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"first"})) << "only the one-shot is left";
    source->Play();
    EXPECT_EQ(Sounding(), (std::vector<std::string>{"first", "second"}));
}

TEST(AudioSourceTest, NothingToPlayOrNoActiveSourceMakesNoSound) {
    engine::World world;
    LogRecorder log;
    auto clip = ClipOfLength(1.0f);
    auto empty = ClipOfLength(0.0f);
    AudioSource* source = MakeSource();
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "no clip";
    source->SetClip(empty.get());
    source->Play();
    EXPECT_FALSE(source->IsPlaying()) << "a clip without samples";
    source->PlayOneShot(nullptr);
    // Counted after all three attempts: a missing clip, an empty clip and a null one-shot together
    // log a single warning.
    EXPECT_EQ(log.warnings.size(), 1u);
    source->SetClip(clip.get());
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(clip.get());
    EXPECT_FALSE(source->IsPlaying()) << "a disabled source";
    // The two calls on the disabled source add two warnings, even though the clip itself is
    // playable.
    EXPECT_EQ(log.warnings.size(), 3u);
}

}  // namespace
