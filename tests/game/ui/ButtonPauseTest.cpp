#include "game/ui/ButtonPause.h"

#include "game/ui/ButtonContinue.h"

#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "game/foundation/Game.h"
#include "game/foundation/Pause.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/CanvasGroup.h"
#include "support/TestAssets.h"

namespace {

using State = Game::GameState;

// A screen holding the pause button, and the pause window it opens.
constexpr const char* kScreenWithPause = R"([
    {"name": "Environment", "components": [{"type": "PhysicalEnvironment"}]},
    {"id": "pause", "name": "PauseWindow", "active": false, "components": [
        {"type": "CanvasGroup", "fields": {"_alpha": 0, "_blocksRaycasts": false}}, {"type": "UIWindow"}]},
    {"name": "Screen", "components": [{"type": "CanvasGroup"}, {"type": "UIWindow"}], "children": [
        {"name": "Pause", "components": [{"type": "Button"},
            {"type": "ButtonPause", "fields": {"_pauseWindow": {"ref": "pause"}, "_openSpeed": 4}}]}]}
])";

// The same, with the pause window's continue button.
constexpr const char* kScreenWithPauseAndContinue = R"([
    {"name": "Environment", "components": [{"type": "PhysicalEnvironment"}]},
    {"id": "pause", "name": "PauseWindow", "active": false, "components": [
        {"type": "CanvasGroup", "fields": {"_alpha": 0, "_blocksRaycasts": false}}, {"type": "UIWindow"}],
     "children": [
        {"name": "Continue", "components": [{"type": "Button"},
            {"type": "ButtonContinue", "fields": {"_pauseWindow": {"ref": "pause"}, "_closeSpeed": 5}}]}]},
    {"name": "Screen", "components": [{"type": "CanvasGroup"}, {"type": "UIWindow"}], "children": [
        {"name": "Pause", "components": [{"type": "Button"},
            {"type": "ButtonPause", "fields": {"_pauseWindow": {"ref": "pause"}, "_openSpeed": 4}}]}]}
])";

class ButtonPauseTest : public ::testing::Test {
protected:
    void TearDown() override { Pause::Disable(); }
};

TEST_F(ButtonPauseTest, EscapePausesOnlyWhileAClickCouldReachTheButton) {
    struct Case {
        const char* what;
        engine::Key key;
        bool screenShown;
        bool screenBlocks;  // false while the screen fades out
        bool startPaused;
        bool pauses;  // the key opens the pause window, with the click sound, and pauses
    };
    const Case cases[] = {
        {"open screen", engine::Key::Escape, true, true, false, true},
        {"another key", engine::Key::F11, true, true, false, false},
        {"screen fading out", engine::Key::Escape, true, false, false, false},
        {"screen hidden", engine::Key::Escape, false, true, false, false},
        {"pause window already open", engine::Key::Escape, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Pause::Disable();
        testing_support::TestAssets files;
        engine::World world;
        std::string error;
        ASSERT_TRUE(ui_test::LoadObjects(files, world, kScreenWithPause, error)) << error;
        engine::GameObject* screen = ui_test::Named("Screen");
        ui_test::On<engine::CanvasGroup>("Screen")->SetBlocksRaycasts(c.screenBlocks);
        screen->SetActive(c.screenShown);
        if (c.startPaused) Pause::Enable();
        int sounds = 0;
        ui_test::On<ButtonPause>("Pause")->OutputtingSound.Subscribe([&] { ++sounds; });

        // Held over several frames, the key still counts once: only its going down does anything.
        engine::Input::Play(engine::ScriptedInput().KeyDown(1, c.key).KeyUp(5, c.key));
        world.Step(8, ui_test::kFrame);

        EXPECT_EQ(sounds, c.pauses ? 1 : 0);
        EXPECT_EQ(Game::State(), c.pauses || c.startPaused ? State::Pause : State::Play);
        EXPECT_EQ(ui_test::Named("PauseWindow")->ActiveSelf(), c.pauses);
    }
}

TEST_F(ButtonPauseTest, EscapeTogglesThePauseOnceEachWindowHasFinishedItsFade) {
    testing_support::TestAssets files;
    engine::World world;
    std::string error;
    ASSERT_TRUE(ui_test::LoadObjects(files, world, kScreenWithPauseAndContinue, error)) << error;
    engine::GameObject* window = ui_test::Named("PauseWindow");

    // The window opens in 15 frames (speed 4) and closes in 12 (speed 5). A press during either fade
    // is ignored; one press never both pauses and resumes.
    engine::ScriptedInput keys;
    for (int frame : {1, 5, 30, 33, 60})
        keys.KeyDown(frame, engine::Key::Escape).KeyUp(frame + 1, engine::Key::Escape);
    engine::Input::Play(keys);
    struct Expect {
        int frame;
        State state;
        bool windowShown;
    };
    const Expect timeline[] = {
        {2, State::Pause, true},   // pressed at 1: paused, the window fading in
        {7, State::Pause, true},   // pressed at 5, during the fade: nothing
        {31, State::Play, true},   // pressed at 30, window wholly shown: resumed, the window fading out
        {35, State::Play, true},   // pressed at 33, during the fade-out: not paused again
        {50, State::Play, false},  // faded out
        {61, State::Pause, true},  // pressed at 60: paused again
    };
    int frame = 0;
    for (const Expect& e : timeline) {
        world.Step(e.frame - frame, ui_test::kFrame);
        frame = e.frame;
        SCOPED_TRACE("frame " + std::to_string(e.frame));
        EXPECT_EQ(Game::State(), e.state);
        EXPECT_EQ(window->ActiveSelf(), e.windowShown);
    }
}

}  // namespace
