/*
 * Drives the stored music and sound switches through the Audio component and the two toggle
 * components, and reads the outcome off the mixer, where 0 dB stands for on and -80 dB for off.
 * Settings are stored before a scene is loaded from JSON text, and the first world step carries
 * them to the mixer. Later clicks flip the setting, the mixer level and the visible On or Off
 * object together. The last test follows the same level down to the gain of a playing voice.
 */
#include "game/audio/Audio.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AudioScene.h"
#include "game/audio/Music.h"
#include "game/audio/ToggleMusicSetting.h"
#include "game/audio/ToggleSoundSetting.h"
#include "game/level/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Button.h"

namespace {

using audio_scene::On;

using audio_scene::Level;
using audio_scene::Mixer;
using audio_scene::Settings;

TEST(AudioSettingsTest, TheSettingsReachTheMixerOnTheFirstFrame) {
    struct Case {
        bool music, sound;
        float musicLevel, soundLevel;
    };
    const Case cases[] = {{true, true, 0.0f, 0.0f},
                          {false, true, -80.0f, 0.0f},
                          {true, false, 0.0f, -80.0f},
                          {false, false, -80.0f, -80.0f}};
    for (const Case& c : cases) {
        audio_scene::AudioScene scene;
        Settings().SetMusic(c.music);
        Settings().SetSound(c.sound);
        // -7 is neither 0 nor -80, so it marks a level nobody has written. Finding 0 or -80 after
        // the step proves the component set it, and finding -7 after the load proves the load
        // alone did not.
        Mixer().SetFloat("Music", -7.0f);
        Mixer().SetFloat("Sound", -7.0f);
        scene.Load(R"([{"name": "Audio", "components": [{"type": "Audio", "fields": {
            "_settings": {"asset": "User/UserSettings"}, "_mixer": {"asset": "Audio/Mixer"}}}]}])");
        EXPECT_EQ(Level("Music"), -7.0f) << "nothing before the first frame";
        scene.world.Step();
        EXPECT_EQ(Level("Music"), c.musicLevel);
        EXPECT_EQ(Level("Sound"), c.soundLevel);
    }
}

/// One settings toggle of either kind, with its on and off objects.
struct ToggleRig : audio_scene::AudioScene {
    // The setting is stored before the load, so the toggle finds it in place when it comes to
    // life. The type is spliced into the JSON between the two raw strings and has to be a
    // component name the loader knows. The children start in the off look, so a stored true shows
    // correctly only if the toggle swaps both objects.
    ToggleRig(const std::string& type, bool stored, std::function<void(UserSettings&, bool)> store) {
        store(Settings(), stored);
        Load(R"([{"name": "Toggle", "components": [{"type": "Button"}, {"type": ")" + type + R"(", "fields": {
                "_toggleOn": {"ref": "on"}, "_toggleOff": {"ref": "off"},
                "_settings": {"asset": "User/UserSettings"}, "_mixer": {"asset": "Audio/Mixer"}}}],
             "children": [{"id": "on", "name": "On", "active": false}, {"id": "off", "name": "Off"}]}])");
    }
    // Raises the button's event directly, with no pointer input or screen position involved.
    void Click() { On<engine::Button>("Toggle")->OnClick.Raise(); }
    // Both objects are checked, so a toggle showing both or neither satisfies neither ShowsOn nor
    // ShowsOff.
    bool ShowsOn() const {
        return audio_scene::Named("On")->ActiveSelf() && !audio_scene::Named("Off")->ActiveSelf();
    }
    bool ShowsOff() const {
        return !audio_scene::Named("On")->ActiveSelf() && audio_scene::Named("Off")->ActiveSelf();
    }
};

// Carries what differs between the two toggles, so that one test body can run for both. The
// callbacks hide that each setting has its own getter and setter.
struct ToggleKind {
    const char* type;
    const char* parameter;
    std::function<bool(const UserSettings&)> read;
    std::function<void(UserSettings&, bool)> store;
};

const ToggleKind kToggles[] = {
    {"ToggleMusicSetting", "Music", [](const UserSettings& s) { return s.Music(); },
     [](UserSettings& s, bool v) { s.SetMusic(v); }},
    {"ToggleSoundSetting", "Sound", [](const UserSettings& s) { return s.Sound(); },
     [](UserSettings& s, bool v) { s.SetSound(v); }},
};

TEST(AudioSettingsTest, AToggleStartsShowingTheStoredSettingAndSetsTheMixer) {
    for (const ToggleKind& kind : kToggles)
        for (bool stored : {true, false}) {
            SCOPED_TRACE(std::string(kind.type) + (stored ? " on" : " off"));
            ToggleRig rig(kind.type, stored, kind.store);
            Mixer().SetFloat(kind.parameter, -7.0f);
            rig.world.Step();
            // For a stored false the scene already looks right before the step, so it is the
            // change from -7 to -80 below that shows the toggle ran.
            EXPECT_EQ(stored ? rig.ShowsOn() : rig.ShowsOff(), true);
            EXPECT_EQ(Level(kind.parameter), stored ? 0.0f : -80.0f);
            EXPECT_EQ(kind.read(Settings()), stored);
        }
}

TEST(AudioSettingsTest, AClickSoundsFirstThenFlipsTheSettingAndTheMixer) {
    for (const ToggleKind& kind : kToggles) {
        SCOPED_TRACE(kind.type);
        ToggleRig rig(kind.type, true, kind.store);
        rig.world.Step();
        std::vector<float> levelsWhenSounding;
        // Records the level at the moment the sound is asked for. The first click takes the level
        // from 0 to -80 and must record 0, the second takes it back and must record -80. A toggle
        // that switched before sounding would record them the other way round.
        On<UICastomToggle>("Toggle")->OutputtingSound.Subscribe(
            [&] { levelsWhenSounding.push_back(Level(kind.parameter)); });
        // Wrapped in a string because comparing two const char pointers would compare addresses,
        // not text.
        const char* other = std::string(kind.parameter) == "Music" ? "Sound" : "Music";

        rig.Click();
        EXPECT_TRUE(rig.ShowsOff());
        EXPECT_FALSE(kind.read(Settings()));
        EXPECT_EQ(Level(kind.parameter), -80.0f);
        rig.Click();
        EXPECT_TRUE(rig.ShowsOn());
        EXPECT_TRUE(kind.read(Settings()));
        EXPECT_EQ(Level(kind.parameter), 0.0f);
        EXPECT_EQ(levelsWhenSounding, (std::vector<float>{0.0f, -80.0f}))
            << "the sound comes before the change";
        EXPECT_EQ(Level(other), 0.0f) << "each toggle drives its own parameter";
    }
}

TEST(AudioSettingsTest, MusicSwitchedOffKeepsPlayingSilentlyAndComesBackWhereItIs) {
    audio_scene::AudioScene scene;
    scene.Load(R"([
        {"id": "music", "name": "Music", "components": [
            {"type": "AudioSource", "fields": {"_clip": {"asset": "Audio/C"}, "_outputGroup": "Music"}},
            {"type": "Music", "fields": {"_audioSource": {"ref": "music"}}}]},
        {"name": "Toggle", "components": [{"type": "Button"}, {"type": "ToggleMusicSetting", "fields": {
            "_toggleOn": {"ref": "on"}, "_toggleOff": {"ref": "off"},
            "_settings": {"asset": "User/UserSettings"}, "_mixer": {"asset": "Audio/Mixer"}}}],
         "children": [{"id": "on", "name": "On"}, {"id": "off", "name": "Off"}]}])");
    scene.world.Step();
    // Looks the voice up again on each call, so no reference into the voice list is held across a
    // step.
    const auto gain = [] { return engine::AudioSystem::Current().Voices().at(0).gain; };
    EXPECT_EQ(gain(), 1.0f);
    On<engine::Button>("Toggle")->OnClick.Raise();
    scene.world.Step(4, audio_scene::kFrame);
    EXPECT_EQ(gain(), 0.0f);
    EXPECT_TRUE(On<engine::AudioSource>("Music")->IsPlaying());
    On<engine::Button>("Toggle")->OnClick.Raise();
    scene.world.Step();
    EXPECT_EQ(gain(), 1.0f);
    // These eight frames and the four silent ones together outlast the 3 s clip, while eight alone
    // would not. A mute that paused the clip would therefore leave it still playing here. Music
    // has been given no playlist, so nothing follows the clip.
    scene.world.Step(8, audio_scene::kFrame);
    EXPECT_FALSE(On<engine::AudioSource>("Music")->IsPlaying()) << "the 3 s track ran on all along";
}

}  // namespace
