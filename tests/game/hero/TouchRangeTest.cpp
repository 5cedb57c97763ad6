/*
 * Exercises the hint that pulses over the area where a stroke begins: a finger down there must
 * stop it, put the ring back at scale 1 and hide the words. The first test loads a small canvas
 * scene written as JSON and plays one scripted touch on it. The second goes through the main
 * scene, from the menu over the play button to the drawing screen, draws a path and waits for that
 * screen to come back. Both judge the result by the animator's current state and by the scale or
 * screen width of the ring and the label.
 */
#include "game/hero/TouchRange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

#include "game/foundation/State.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MainSceneFixture.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AnalyticsApiKey.h"
#include "platform/services/AnalyticsTestSupport.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"
#include "support/SceneLookup.h"
#include "support/TestAssets.h"

namespace {

using testing_support::Named;
using testing_support::On;

// Reads layer 0 by the state's short name, so expectations can be written as plain names such as
// "Pulse" and "Stopped".
std::string HintState(const engine::Animator& animator) {
    return animator.GetCurrentStateInfo(0).ShortName();
}

// The start area of a 1280 x 720 canvas spans (100, 100) to (300, 300); its hint is the shipped one.
constexpr const char* kStartArea = R"([{"name": "Canvas", "components": [
    {"type": "Canvas", "fields": {"_referenceResolution": [1280, 720]}}], "children": [
  {"id": "range", "name": "InputRange", "position": [100, 100, 0], "components": [
     {"type": "RectTransform", "fields": {"_anchorMin": [0, 0], "_anchorMax": [0, 0], "_pivot": [0, 0],
                                          "_sizeDelta": [200, 200]}},
     {"type": "Image"}, {"type": "UITouchArea"},
     {"type": "Animator", "fields": {"_controller": {"asset": "Animation/UI/StartHint"}}},
     {"type": "TouchRange", "id": "touch_range", "enabled": ENABLED,
      "fields": {"_range": {"ref": "range"}, "_animator": {"ref": "range"}}}],
   "children": [
     {"name": "Ring", "position": [100, 100, 0], "components": [{"type": "RectTransform"}]},
     {"name": "Knob", "position": [100, 100, 0], "components": [{"type": "RectTransform"}]},
     {"name": "StartHint", "components": [{"type": "RectTransform"}, {"type": "Text", "fields": {"_text": "DRAG"}}]}]}]}])";

// Each case gets its own screen, asset folder and world, so a hint stopped in one case cannot
// carry over into the next.
TEST(TouchRangeTest, AFingerDownOnTheRangeStopsTheHintAndPutsItAtRest) {
    struct Case {
        const char* name;
        bool enabled;
        glm::vec2 down;
        const char* state;
    };
    // (200, 200) is the centre of the area from 100 to 300 on both axes, and (600, 500) lies
    // outside it. The third case repeats the first touch with the component switched off, which
    // shows that TouchRange itself stops the hint and not the touch area or the animator.
    const Case cases[] = {
        {"down on the range", true, {200, 200}, "Stopped"},
        {"down elsewhere", true, {600, 500}, "Pulse"},
        {"down on the range of a disabled TouchRange", false, {200, 200}, "Pulse"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The screen has the size of the canvas's reference resolution, so the rectangle in the
        // scene and the touch positions share the same numbers.
        uitest::ScreenSize screen(1280, 720);
        testing_support::TestAssets files;
        // The recursive copy creates the UI folder itself but not the folders above it, so the
        // parent has to exist first.
        std::filesystem::create_directories(files.Dir() / "resources/Animation");
        std::filesystem::copy(std::filesystem::path(INKSTRIDE_SOURCE_DIR) / "assets/resources/Animation/UI",
                              files.Dir() / "resources/Animation/UI",
                              std::filesystem::copy_options::recursive);
        engine::World world;
        std::string scene = kStartArea;
        // The placeholder is 7 characters long and stands without quotes, so the result is a JSON
        // boolean. The search is case-sensitive and passes over the lower-case "enabled" key.
        scene.replace(scene.find("ENABLED"), 7, c.enabled ? "true" : "false");
        files.Write("scenes/Test.json", R"({"objects": )" + scene + "}");
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Test", false, &error)) << error;
        auto* animator = On<engine::Animator>("InputRange");
        const engine::Transform& ring = Named("Ring")->GetTransform();
        // The hint must be visibly under way before the touch. With the ring still at scale 1, the
        // later check that it returned to 1 would pass without anything having been reset.
        world.Step(24);
        ASSERT_EQ(HintState(*animator), "Pulse");
        ASSERT_GT(ring.LocalScale().x, 1.1f) << "the ring has grown";

        // The script holds a press and no release, so the hint has to stop on the finger going
        // down, not on a completed tap.
        engine::Input::Play(engine::ScriptedInput().Down(0, c.down.x, c.down.y));
        world.Step(2);
        EXPECT_EQ(HintState(*animator), c.state);
        const glm::vec3 label = Named("StartHint")->GetTransform().LocalScale();
        // The state is a C string, so it is wrapped in std::string to compare the text and not the
        // pointers.
        if (std::string(c.state) == "Stopped") {
            EXPECT_EQ(ring.LocalScale(), glm::vec3(1.0f)) << "back at its size in the scene";
            EXPECT_EQ(Named("Knob")->GetTransform().LocalScale(), glm::vec3(1.0f));
            // The finger is about to draw from the circle: the words would only lie over the path.
            EXPECT_EQ(glm::vec2(label), glm::vec2(0.0f)) << "the label is gone";
        } else {
            EXPECT_EQ(label, glm::vec3(1.0f)) << "the label is read at its size";
        }
    }
}

// The game as it starts, from the start-up scene to the first level's menu.
struct MainSceneStartHintTest : MainSceneFixture {
    static std::string Screen() { return Current("ScreenFlow"); }
    // Tests the screen before each step, so it returns without stepping when the state is already
    // current. The comparison after the loop also accepts a state reached by the very last step,
    // and gives false when the frames run out.
    bool StepUntilScreen(const std::string& state, int frames = 600) {
        for (int frame = 0; frame < frames && Screen() != state; ++frame) world.Step();
        return Screen() == state;
    }
    // Gives every pointer event a frame of its own, so that a Down is handled before the Up or
    // Move that follows it.
    void Press(engine::PointerEvent::Kind kind, glm::vec2 at) {
        engine::Input::PushPointer({0, kind, at});
        world.Step();
    }
    // Drops the depth, as pointer events take a 2D position. The main camera is looked up on each
    // call, so the projection follows the camera as it is in that frame.
    static glm::vec2 OnScreen(const glm::vec3& world) {
        return glm::vec2(engine::Camera::Main()->WorldToScreenPoint(world));
    }
};

TEST_F(MainSceneStartHintTest,
       TheHintPulsesAtEveryShowingOfTheDrawingScreenUntilTheFirstTouchOnTheStartArea) {
    ASSERT_TRUE(StepUntilScreen("ViewMenuScreenState"));
    world.Step(30);
    // The button is pressed at its place on the screen, so the tap goes through the same input
    // path as a player's finger.
    const glm::vec2 play = On<engine::RectTransform>("ButtonPlay")->ScreenRect().Center();
    Press(engine::PointerEvent::Down, play);
    Press(engine::PointerEvent::Up, play);
    ASSERT_TRUE(StepUntilScreen("ViewDrawingScreenState"));

    auto* hint = On<engine::Animator>("InputRange");
    ASSERT_NE(hint, nullptr);
    const engine::Transform& ring = Named("Ring")->GetTransform();
    world.Step(30);
    EXPECT_EQ(HintState(*hint), "Pulse");
    EXPECT_GT(ring.LocalScale().x, 1.1f) << "the ring breathes out";

    // A stroke from the start area to three units right of the hero; the hero runs it.
    const glm::vec2 start = On<engine::RectTransform>("InputRange")->ScreenRect().Center();
    const auto* label = On<engine::RectTransform>("StartHint");
    // The width on screen takes the label's scale into account, so it falls to 0 once the hint has
    // scaled the words away. This check makes sure it was not 0 from the start.
    ASSERT_GT(label->ScreenRect().width, 100.0f) << "the words are shown under the circle";
    Press(engine::PointerEvent::Down, start);
    EXPECT_EQ(HintState(*hint), "Stopped") << "the first touch ends the hint";
    EXPECT_EQ(ring.LocalScale(), glm::vec3(1.0f));
    // The position is a copy, so all the points of the stroke are measured from where the hero
    // stood before it ran.
    const glm::vec3 hero = CharacterContainer::Instance()->Character()->GetTransform().Position();
    // Ten moves of 0.3 units make up the stroke: step 4 is 1.2 units to the right and step 10 is 3
    // units, where the finger is then lifted.
    for (int step = 1; step <= 10; ++step) {
        Press(engine::PointerEvent::Move, OnScreen(hero + glm::vec3(0.3f * float(step), 0, 0)));
        EXPECT_EQ(label->ScreenRect().width, 0.0f) << "no words over the path being drawn, move " << step;
    }
    Press(engine::PointerEvent::Up, OnScreen(hero + glm::vec3(3, 0, 0)));
    ASSERT_TRUE(StepUntilScreen("ViewPathFollowState"));
    const engine::GameObject& drawingScreen =
        ScreensInMainScene::Instance()->DrawingScreen()->GetGameObject();
    // Remembers whether the screen object was inactive in at least one frame of the run. The state
    // name alone would not show that, and the restart of the hint is only meaningful if the screen
    // really was hidden and shown again.
    bool hidden = false;
    for (int frame = 0; frame < 600 && Screen() != "ViewDrawingScreenState"; ++frame) {
        hidden = hidden || !drawingScreen.ActiveSelf();
        world.Step();
    }
    ASSERT_TRUE(hidden) << "the drawing screen was hidden while the hero ran";
    ASSERT_EQ(Screen(), "ViewDrawingScreenState") << "and shown again at the end of the path";
    // The same wait as at the first showing, so the same threshold of 1.1 applies to the ring.
    world.Step(30);
    EXPECT_EQ(HintState(*hint), "Pulse") << "shown again, the hint starts over";
    EXPECT_GT(ring.LocalScale().x, 1.1f);
    EXPECT_GT(label->ScreenRect().width, 100.0f) << "with its words";
}

}  // namespace
