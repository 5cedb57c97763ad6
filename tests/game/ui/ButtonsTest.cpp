/*
 * Checks what the interface's buttons do when clicked, and in which order their signals come. Each
 * test loads a small scene from JSON, subscribes to the signals or keeps references to objects,
 * raises the click directly and then steps frames where the effect takes time. The pause state is
 * global and outlives a world, so it is reset after each test and before each case of the window
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "game/foundation/Game.h"
#include "game/foundation/IOutputTheSound.h"
#include "game/foundation/Pause.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/UIWindow.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestAssets.h"

namespace {

using Lines = std::vector<std::string>;
using ui_test::kFrame;
using State = Game::GameState;

// One window and every button that opens or closes it, at speed 4: a fade of 16 frames of 1/64 s.
constexpr const char* kWindowButtons = R"([
    {"name": "Environment", "components": [{"type": "PhysicalEnvironment"}]},
    {"id": "window", "name": "Window", "components": [{"type": "CanvasGroup"}, {"type": "UIWindow"}]},
    {"name": "Pause", "components": [{"type": "Button"},
        {"type": "ButtonPause", "fields": {"_pauseWindow": {"ref": "window"}, "_openSpeed": 4}}]},
    {"name": "Continue", "components": [{"type": "Button"},
        {"type": "ButtonContinue", "fields": {"_pauseWindow": {"ref": "window"}, "_closeSpeed": 4}}]},
    {"name": "Settings", "components": [{"type": "Button"},
        {"type": "ButtonSettings", "fields": {"_settings": {"ref": "window"}, "_openSpeed": 4}}]},
    {"name": "Exit", "components": [{"type": "Button"},
        {"type": "ButtonExit", "fields": {"_settings": {"ref": "window"}, "_closeSpeed": 4}}]}
])";
// At speed 4 a fade takes a quarter of a second: 0.25 s / (1/64 s) = 16 frames. It has to change
// together with the speeds in the scene above.
constexpr int kFadeFrames = 16;

class ButtonsTest : public ::testing::Test {
protected:
    void TearDown() override { Pause::Disable(); }  // gives the world flows back if a test paused
};

// Raises the button's signal itself, without pointer input or a raycast, so a canvas group that
// lets touches through or a window lying on top does not stop the click.
void Click(const std::string& name) {
    ui_test::On<engine::Button>(name)->OnClick.Raise();
}

TEST_F(ButtonsTest, WindowButtonsMoveTheirWindowFirstAndPauseOrResumeLast) {
    struct Case {
        const char* button;
        bool startPaused;
        bool opens;  // the window starts hidden and opens, or starts shown and closes
        State after;
    };
    // For Continue the window starts shown and the game paused. Its click must log "close shown
    // blocking paused", then "sound shown passing paused", and resume after both.
    const Case cases[] = {
        {"Pause", false, true, State::Pause},
        {"Continue", true, false, State::Play},
        {"Settings", false, true, State::Play},
        {"Exit", false, false, State::Play},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The Pause case ends with the game paused, which would otherwise carry over into the next
        // case.
        Pause::Disable();
        testing_support::TestAssets files;
        engine::World world;
        std::string error;
        ASSERT_TRUE(ui_test::LoadObjects(files, world, kWindowButtons, error)) << error;
        auto* window = ui_test::On<UIWindow>("Window");
        auto* group = ui_test::On<engine::CanvasGroup>("Window");
        // An opening window starts transparent and inactive, a closing one opaque and active, so
        // that every case has a whole fade to run.
        group->SetAlpha(c.opens ? 0.0f : 1.0f);
        window->GetGameObject().SetActive(!c.opens);
        if (c.startPaused) Pause::Enable();

        Lines heard;
        // Notes the state at the moment of the signal, not after the click. That is how the test
        // tells whether the window moved before the sound and whether the pause changed before or
        // after it.
        auto note = [&](const char* what) {
            heard.push_back(std::string(what) +
                            (window->GetGameObject().ActiveSelf() ? " shown" : " hidden") +
                            (group->BlocksRaycasts() ? " blocking" : " passing") +
                            (Game::State() == State::Pause ? " paused" : " playing"));
        };
        window->CloseWindow.Subscribe([&] { note("close"); });
        window->OpenWindow.Subscribe([&] { note("open"); });
        // Asking for the interface lets one loop listen to four different button types.
        auto* sound = ui_test::On<IOutputTheSound>(c.button);
        ASSERT_NE(sound, nullptr);
        sound->OutputtingSound.Subscribe([&] { note("sound"); });

        Click(c.button);
        // The game state has changed by the end of the click and does not wait for the fade.
        EXPECT_EQ(Game::State(), c.after);
        world.Step(kFadeFrames - 1, kFrame);
        // One frame short of the end, an opening window has given its sound alone, and its open
        // signal is due on the 16th frame. A closing one has already given both its signals, and
        // what remains is being hidden.
        EXPECT_EQ(heard.size(), c.opens ? 1u : 2u) << "the fade is not over yet";
        world.Step(1, kFrame);

        const std::string before = c.startPaused ? " paused" : " playing";
        const std::string after = c.after == State::Pause ? " paused" : " playing";
        // An open line carries the new game state because it comes at the end of the fade. Both
        // closing lines carry the old one, because resuming comes last.
        const Lines expected = c.opens
                                   ? Lines{"sound shown blocking" + before, "open shown blocking" + after}
                                   : Lines{"close shown blocking" + before, "sound shown passing" + before};
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(window->GetGameObject().ActiveSelf(), c.opens);
        EXPECT_EQ(group->Alpha(), c.opens ? 1.0f : 0.0f) << "fades run on while the game is paused";
    }
}

TEST_F(ButtonsTest, PlayReportsTheClickBeforeItsSound) {
    testing_support::TestAssets files;
    engine::World world;
    std::string error;
    ASSERT_TRUE(ui_test::LoadObjects(files, world, R"([{"name": "Play", "components": [
        {"type": "Button"}, {"type": "ButtonPlay"}]}])",
                                     error))
        << error;
    auto* play = ui_test::On<ButtonPlay>("Play");
    Lines heard;
    play->ClickButton.Subscribe([&] { heard.push_back("click"); });
    play->OutputtingSound.Subscribe([&] { heard.push_back("sound"); });
    Click("Play");
    // The second click shows that the button keeps working and repeats the same order. No frame is
    // stepped, so both signals come within the click.
    Click("Play");
    EXPECT_EQ(heard, (Lines{"click", "sound", "click", "sound"}));
}

TEST_F(ButtonsTest, ReplayAndReloadLoadTheActiveSceneAfreshReplacingTheOthers) {
    struct Case {
        const char* button;
        int frames;  // until the new copy of the scene is live
    };
    // With 1 the check before the last frame runs straight after the click, as Step gets 0; with 2
    // it runs one frame later.
    const Case cases[] = {{"ButtonReloadScene", 1}, {"ButtonReplay", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        testing_support::TestAssets files;
        files.Write("scenes/Extra.json", R"({"objects": [{"name": "Extra"}]})");
        engine::World world;
        std::string error;
        ASSERT_TRUE(
            ui_test::LoadObjects(files, world,
                                 R"([{"name": "Button", "components": [{"type": "Button"}, {"type": ")" +
                                     std::string(c.button) + R"("}]}])",
                                 error))
            << error;
        // Loaded in addition to the first scene, so there is a second scene that the click has to
        // remove.
        ASSERT_TRUE(world.LoadSceneNow("Extra", true, &error)) << error;
        // A Ref can still be tested once its object is destroyed, where a plain pointer would
        // dangle.
        engine::Ref<engine::GameObject> oldButton(ui_test::Named("Button"));
        engine::Ref<engine::GameObject> extra(ui_test::Named("Extra"));

        Click("Button");
        world.Step(c.frames - 1);
        EXPECT_TRUE(oldButton) << "not live before its frame";
        world.Step(1);

        EXPECT_FALSE(oldButton);
        EXPECT_FALSE(extra) << "every loaded scene is replaced";
        EXPECT_NE(ui_test::Named("Button"), nullptr) << "a fresh copy of the scene";
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Test");
    }
}

}  // namespace
