/*
 * Loads the Main scene into a fresh world for each test and checks which clips sound, on which
 * source and at what level. The fixture finds the music source and the shared effects source once,
 * and the tests sort the audio system's voices by comparing against those two pointers. Objects
 * are looked up by name, taps go in as scripted input, and stepping the world lets them take
 * effect. Voices end as time passes, so the number of steps between an action and its check
 * matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/audio/AudioScene.h"
#include "game/audio/Music.h"
#include "game/audio/MusicPlaylist.h"
#include "game/audio/Sound.h"
#include "game/audio/SoundsGroup.h"
#include "game/audio/ToggleMusicSetting.h"
#include "game/audio/ToggleSoundSetting.h"
#include "game/foundation/IOutputTheSound.h"
#include "game/level/UserSettings.h"
#include "game/picture/ViewPostProsessingInDrawState.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/NavigationArrow.h"
#include "game/ui/UICastomToggle.h"
#include "game/ui/UIWindow.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace {

// The main scene as the game ships it: its music, its effects and the settings that switch them,
// reached the way a player reaches them, by touching the screen.

using Clips = std::vector<std::string>;

/// Every object of the loaded scenes, active or not, depth first.
void Collect(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
    // The parent goes in before its children, so a search through the list meets an outer object
    // before anything nested in it.
    out.push_back(&object);
    for (const engine::Transform* child : object.GetTransform().Children())
        Collect(child->GetGameObject(), out);
}

// Walks the current world's scenes anew on each call. The result is a snapshot of plain pointers
// that does not pick up objects created afterwards.
std::vector<engine::GameObject*> Objects() {
    std::vector<engine::GameObject*> all;
    for (const auto& scene : engine::World::Current().Scenes())
        for (engine::GameObject* root : scene->Roots()) Collect(*root, all);
    return all;
}

// Returns the first match in depth-first order, inactive objects included, or null when nothing
// has that name. Callers that dereference the result at once count on the name being in the scene.
engine::GameObject* Named(const std::string& name) {
    for (engine::GameObject* object : Objects())
        if (object->Name() == name) return object;
    return nullptr;
}

using audio_scene::Level;
using audio_scene::Mixer;
using audio_scene::Settings;

/// The voices sounding on `source`, in the order they started.
std::vector<const engine::AudioSystem::Voice*> VoicesOf(const engine::AudioSource* source) {
    // The pointers lead into the audio system's own list, so use them at once and call again after
    // a step instead of keeping them.
    std::vector<const engine::AudioSystem::Voice*> voices;
    engine::AudioSystem& system = engine::AudioSystem::Current();
    for (const engine::AudioSystem::Voice& voice : system.Voices())
        if (voice.source.Get() == source && system.IsPlaying(voice)) voices.push_back(&voice);
    return voices;
}

// Copies the clip names, so unlike the result of VoicesOf this one can be kept and compared after
// the voices have changed. The newest sound is last.
Clips SoundingOn(const engine::AudioSource* source) {
    Clips clips;
    for (const engine::AudioSystem::Voice* voice : VoicesOf(source)) clips.push_back(voice->clip->Name());
    return clips;
}

// Searching backwards from position 0 can match nowhere but at the start, so the rest of the text
// is not scanned: "Menu" in "MainMenu" gives npos, not 4.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

class MainSceneSoundTest : public ::testing::Test {
protected:
    // A failed ASSERT here makes GoogleTest skip the test body, which is why the tests use music,
    // musicSource and effects without checking them again. The world is loaded but not stepped, so
    // a test can still change settings ahead of the first frame.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Main", false, &error)) << error;
        music = engine::SceneManager::FindFirstObjectByType<Music>();
        ASSERT_NE(music, nullptr);
        musicSource = music->GetComponent<engine::AudioSource>();
        ASSERT_NE(musicSource, nullptr);
        ASSERT_NE(Sound::Instance(), nullptr);
        effects = Sound::Instance()->GetComponent<engine::AudioSource>();
        ASSERT_NE(effects, nullptr);
    }

    /// A finger going down and up on the middle of `object`'s rectangle, played through the input.
    void Tap(const engine::GameObject& object) {
        const glm::vec2 at = object.GetComponent<engine::RectTransform>()->ScreenRect().Center();
        // The press falls on frame 0 and the release on frame 1, so the two steps below play the
        // whole tap and its effects can be checked as soon as Tap returns.
        engine::Input::Play(engine::ScriptedInput().Down(0, at.x, at.y).Up(1, at.x, at.y));
        world.Step(2);
    }

    // Gives null both when the object is missing and when it has no MusicPlaylist.
    MusicPlaylist* Playlist(const std::string& name) {
        engine::GameObject* object = Named(name);
        return object ? object->GetComponent<MusicPlaylist>() : nullptr;
    }

    // Members are built in the order they are declared, so the screen size is set before the world
    // exists and outlives it. The pointers below the world own nothing and refer to objects in its
    // scene.
    uitest::ScreenSize screen{1280, 720};
    engine::World world;
    Music* music = nullptr;
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* effects = nullptr;
};

TEST_F(MainSceneSoundTest, EachScreensPlaylistHoldsItsOwnTracksAndTheMenuOnesPlayOnTheMusicGroup) {
    struct Case {
        const char* playlist;
        const char* tracksStartWith;
    };
    const Case cases[] = {{"MenuPlaylist", "Menu"},
                          {"GamePlaylist", "Game"},
                          {"WinPlaylist", "Win"},
                          {"DefeatPlaylist", "Defeat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playlist);
        const MusicPlaylist* playlist = Playlist(c.playlist);
        ASSERT_NE(playlist, nullptr);
        // An empty list would let the loop below pass without checking a single track.
        ASSERT_FALSE(playlist->PlayList().empty());
        for (const auto& clip : playlist->PlayList()) {
            ASSERT_NE(clip.Get(), nullptr);
            EXPECT_TRUE(StartsWith(clip->Name(), c.tracksStartWith)) << clip->Name();
        }
    }

    world.Step(30);
    EXPECT_TRUE(musicSource->IsPlaying()) << "the menu's screen state has started the menu music";
    EXPECT_EQ(musicSource->OutputGroup(), "Music");

    // The loops last 8 to 11 s, so 25 s without a silent frame hear at least three tracks.
    for (int frame = 0; frame < 4 * 25; ++frame) {
        const Clips sounding = SoundingOn(musicSource);
        ASSERT_EQ(sounding.size(), 1u) << "one track at a time and no silence, frame " << frame;
        EXPECT_TRUE(StartsWith(sounding[0], "Menu")) << sounding[0];
        // A hundred steps of 0.25 s make the 25 s. With no track longer than 11 s, the second has
        // started by 11 s and the third by 22 s.
        world.Step(1, 0.25f);
    }

    Mixer().SetFloat("Music", -6.0f);
    world.Step();
    ASSERT_EQ(VoicesOf(musicSource).size(), 1u);
    // The source volume and the group level multiply: 0.8 times roughly 0.5 for -6 dB gives a gain
    // of about 0.4.
    EXPECT_FLOAT_EQ(VoicesOf(musicSource)[0]->gain,
                    Music::DefaultVolumeMusic * engine::AudioMixer::DecibelsToGain(-6.0f))
        << "the music plays at its outside-drawing volume through the group the Music level drives";
}

TEST_F(MainSceneSoundTest, TheStoredSettingsReachTheMixerAndTheSettingsTogglesSwitchIt) {
    // SetUp has not stepped the world yet, so these values are in place when the first frame
    // applies them.
    Settings().SetMusic(false);
    Settings().SetSound(true);
    world.Step();
    EXPECT_EQ(Level("Music"), -80.0f) << "applied on the first frame, before the settings window ever opens";
    EXPECT_EQ(Level("Sound"), 0.0f);

    engine::GameObject* musicToggle = Named("ToggleMusic");
    engine::GameObject* soundToggle = Named("ToggleSound");
    engine::GameObject* vibrationToggle = Named("ToggleVibration");
    ASSERT_TRUE(musicToggle && soundToggle && vibrationToggle);
    EXPECT_NE(musicToggle->GetComponent<ToggleMusicSetting>(), nullptr);
    EXPECT_NE(soundToggle->GetComponent<ToggleSoundSetting>(), nullptr);

    Tap(*Named("ButtonSettings"));
    world.Step(30);  // the window has faded in
    ASSERT_TRUE(musicToggle->ActiveInHierarchy());
    EXPECT_TRUE(musicToggle->GetTransform().Find("Off")->GetGameObject().ActiveSelf())
        << "the music toggle shows the stored setting";

    // The toggle to tap and both levels expected afterwards. The rows build on each other, so
    // their order matters.
    struct Step {
        engine::GameObject* toggle;
        float music, sound;
    };
    // Starts from music off and sound on, that is -80 / 0. Each of the first four taps flips one
    // level and must leave the other alone, and the vibration toggle must move neither.
    const Step steps[] = {{musicToggle, 0.0f, 0.0f},
                          {soundToggle, 0.0f, -80.0f},
                          {musicToggle, -80.0f, -80.0f},
                          {soundToggle, -80.0f, 0.0f},
                          {vibrationToggle, -80.0f, 0.0f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.toggle->Name() + " to " + std::to_string(s.music) + " / " + std::to_string(s.sound));
        Tap(*s.toggle);
        EXPECT_EQ(Level("Music"), s.music);
        EXPECT_EQ(Level("Sound"), s.sound);
        EXPECT_EQ(Settings().Music(), s.music == 0.0f);
        EXPECT_EQ(Settings().Sound(), s.sound == 0.0f);
        // This counts playing voices, not audible ones, so the toggle sound is expected even in
        // the rows where the Sound level is at -80.
        EXPECT_EQ(SoundingOn(effects), Clips{"Toggle"}) << "one toggle sound on the shared player";
        world.Step(30);  // the sound has ended before the next tap
    }
}

TEST_F(MainSceneSoundTest, PressingPlaySoundsOneClickOnTheSharedPlayerAndNothingElse) {
    world.Step();
    std::vector<ButtonPlay*> play;
    Named("MenuScreen")->GetComponentsInChildren(play);
    ASSERT_EQ(play.size(), 1u);
    int clicks = 0;
    // Counting the button's own event shows that the tap reached it, so a missing click sound
    // cannot be mistaken for a missed tap.
    play[0]->ClickButton.Subscribe([&] { ++clicks; });

    Tap(play[0]->GetGameObject());
    ASSERT_EQ(clicks, 1);
    // Besides the music of the screen flow, the press sounds one click.
    for (const auto& voice : engine::AudioSystem::Current().Voices())
        EXPECT_TRUE(voice.source.Get() == effects || voice.source.Get() == musicSource);
    // Read straight after the tap with no further step, while the click is still sounding.
    const std::vector<const engine::AudioSystem::Voice*> voices = VoicesOf(effects);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0]->clip->Name(), "Click");
    EXPECT_TRUE(voices[0]->oneShot);
    EXPECT_EQ(voices[0]->gain, 1.0f);
    EXPECT_EQ(effects->OutputGroup(), "Sound");
}

/// Switches and the enemy pointer's arrival ping, the drawing look rises with its own sound, every
/// other control clicks.
std::string KindOfClip(const IOutputTheSound& asker) {
    if (dynamic_cast<const UICastomToggle*>(&asker) || dynamic_cast<const NavigationArrow*>(&asker))
        return "Toggle";
    if (dynamic_cast<const StateMachines::PostProsessing::State::ViewPostProsessingInDrawState*>(&asker))
        return "Draw";
    // The fallback for any type not named above. A new kind of control with another clip needs its
    // own case before this line, or the test will expect it to click.
    return "Click";
}

TEST_F(MainSceneSoundTest, EveryControlThatAsksForASoundIsAnsweredWithItsKindOfClip) {
    // Every window open at once, so every control has been created.
    for (engine::GameObject* object : Objects())
        if (object->GetComponent<UIWindow>()) object->SetActive(true);
    // The objects are gathered again after this step, because the list walked above was taken
    // before the windows opened.
    world.Step();
    std::vector<IOutputTheSound*> askers;
    for (engine::GameObject* object : Objects())
        if (auto* asker = object->GetComponent<IOutputTheSound>()) askers.push_back(asker);
    // The message adds up to 1 + 1 + 2 + 1 + 1 + 3 = 9. A lower bound leaves room for more
    // controls and still stops the loop from passing on an empty or short list.
    ASSERT_GE(askers.size(), 9u) << "settings, play, two pauses, continue, close and three toggles";
    for (IOutputTheSound* asker : askers) {
        // The interface does not lead to the game object, so this casts across to the component
        // side. The reference form throws if an asker is not a component.
        const auto& component = dynamic_cast<const engine::Component&>(*asker);
        SCOPED_TRACE(component.GetGameObject().Name());
        ASSERT_TRUE(component.GetGameObject().ActiveInHierarchy());
        const SoundsGroup* group = component.GetComponent<SoundsGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Outputting(), asker);

        // No step separates the requests, so earlier sounds are still in the list and opening the
        // windows may have added some. Each request is therefore measured as growth by one, with
        // the newest clip last.
        const std::size_t before = SoundingOn(effects).size();
        asker->OutputtingSound.Raise();
        const Clips sounding = SoundingOn(effects);
        ASSERT_EQ(sounding.size(), before + 1);
        EXPECT_EQ(sounding.back(), KindOfClip(*asker));
    }
}

}  // namespace
