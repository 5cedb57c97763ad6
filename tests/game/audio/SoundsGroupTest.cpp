/*
 * Follows an effect from request to voice: a component raises its OutputtingSound event, the
 * SoundsGroup on the same object picks one of its clips, and the shared Sound object plays it.
 * SoundAfterEnableObject reaches the same player by being switched on. Most checks read the voice
 * list right after the request, without stepping the world, so no sound has ended before it is
 * counted.
 */
#include "game/audio/SoundsGroup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AudioScene.h"
#include "game/audio/Sound.h"
#include "game/audio/SoundAfterEnableObject.h"
#include "game/foundation/IOutputTheSound.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Random.h"

namespace audio_test {

/// A component that asks for its sound when the test says so, as buttons and pickups do.
class SoundRequester : public engine::Component, public IOutputTheSound {
    INK_OBJECT(audio_test::SoundRequester, engine::Component)

public:
    // Raises the event synchronously, so any sound it causes is already in the voice list when Ask
    // returns.
    void Ask() { OutputtingSound.Raise(); }
};

}  // namespace audio_test

// SoundRig's scene text names the component by this full name, namespace included, so the two must
// stay the same.
INK_REGISTER(audio_test::SoundRequester)

namespace {

using audio_scene::On;
using audio_scene::SoundingOn;
using audio_test::SoundRequester;
using Clips = std::vector<std::string>;

/// The shared player and four groups: a button with two clips, a mute object that asks nothing, a
/// button with no clips, and a window that sounds when it appears.
struct SoundRig : audio_scene::AudioScene {
    SoundRig() {
        engine::Random::Seed(3);
        // Window starts inactive so that its clip does not sound during the load. Mute has a group
        // but no requester, while Empty has a requester but no clips.
        Load(R"([
            {"name": "Sound", "components": [
                {"type": "AudioSource", "fields": {"_playOnAwake": false, "_outputGroup": "Sound"}}, {"type": "Sound"}]},
            {"name": "Button", "components": [{"type": "audio_test::SoundRequester"},
                {"type": "SoundsGroup", "fields": {"_clips": [{"asset": "Audio/A"}, {"asset": "Audio/B"}]}}]},
            {"name": "Mute", "components": [{"type": "SoundsGroup", "fields": {"_clips": [{"asset": "Audio/D"}]}}]},
            {"name": "Empty", "components": [{"type": "audio_test::SoundRequester"}, {"type": "SoundsGroup"}]},
            {"name": "Window", "active": false, "components": [
                {"type": "SoundAfterEnableObject", "fields": {"_clip": {"asset": "Audio/C"}}}]}
        ])");
    }
};

TEST(SoundsGroupTest, EachRequestPlaysOneRandomClipOfTheGroupOnTheSharedPlayer) {
    SoundRig rig;
    auto* button = On<SoundRequester>("Button");
    EXPECT_EQ(On<SoundsGroup>("Button")->Outputting(), button);
    for (int i = 0; i < 3; ++i) button->Ask();
    const Clips sounding = SoundingOn("Sound");
    ASSERT_EQ(sounding.size(), 3u) << "requests overlap";
    for (const std::string& clip : sounding) EXPECT_TRUE(clip == "A" || clip == "B") << clip;

    // Looks at the newest voice after each of 40 requests. If both clips are in play, missing one
    // of them 40 times running is practically impossible, and the fixed seed repeats the same
    // draws.
    std::set<std::string> chosen;
    for (int i = 0; i < 40; ++i) {
        button->Ask();
        chosen.insert(SoundingOn("Sound").back());
    }
    EXPECT_EQ(chosen, (std::set<std::string>{"A", "B"}));
}

TEST(SoundsGroupTest, AGroupWithoutASourceOrWithoutClipsNeverPlays) {
    SoundRig rig;
    // The group looks for a requester on its own object and must cope with finding none.
    EXPECT_EQ(On<SoundsGroup>("Mute")->Outputting(), nullptr);
    On<SoundRequester>("Empty")->Ask();
    EXPECT_TRUE(SoundingOn("Sound").empty());
    // A request that does work shows that the silence above came from the groups and not from a
    // dead player. The step gives Mute a frame in which it could wrongly sound D.
    On<SoundRequester>("Button")->Ask();
    rig.world.Step();
    const Clips sounding = SoundingOn("Sound");
    ASSERT_EQ(sounding.size(), 1u) << "only the button's group answered";
    EXPECT_NE(sounding[0], "D");
}

TEST(SoundsGroupTest, ADisabledGroupIgnoresRequestsUntilEnabledAgain) {
    SoundRig rig;
    auto* group = On<SoundsGroup>("Button");
    group->SetEnabled(false);
    On<SoundRequester>("Button")->Ask();
    EXPECT_TRUE(SoundingOn("Sound").empty());
    group->SetEnabled(true);
    // A further round of switching off and on. If disabling left the old subscription behind, the
    // single request below would start more than one voice.
    group->SetEnabled(false);
    group->SetEnabled(true);
    On<SoundRequester>("Button")->Ask();
    EXPECT_EQ(SoundingOn("Sound").size(), 1u) << "one subscription, however often it was re-enabled";
}

TEST(SoundsGroupTest, AnObjectSoundsItsClipEachTimeItIsSwitchedOn) {
    SoundRig rig;
    engine::GameObject* window = audio_scene::Named("Window");
    window->SetActive(true);
    EXPECT_EQ(SoundingOn("Sound"), Clips{"C"});
    // The first C goes on sounding after its window is switched off, because the voice belongs to
    // the shared player. That is why two are expected below.
    window->SetActive(false);
    window->SetActive(true);
    EXPECT_EQ(SoundingOn("Sound"), (Clips{"C", "C"}));
}

TEST(SoundsGroupTest, EffectsPlayThroughTheSoundGroupOfTheMixer) {
    SoundRig rig;
    On<SoundRequester>("Button")->Ask();
    ASSERT_EQ(engine::AudioSystem::Current().Voices().size(), 1u);
    EXPECT_EQ(engine::AudioSystem::Current().Voices()[0].gain, 1.0f);
    // The level changes while the voice is already playing, and after one step its gain must have
    // followed from 1 to 0.
    engine::AudioSystem::Current().Mixer()->SetFloat("Sound", -80.0f);
    rig.world.Step();
    EXPECT_EQ(engine::AudioSystem::Current().Voices()[0].gain, 0.0f);
}

}  // namespace
