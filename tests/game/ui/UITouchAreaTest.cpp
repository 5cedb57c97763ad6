/*
 * Checks which pointer events a touch area passes on, by playing scripted fingers against a canvas
 * and logging each event as a line of text. A press and a move are heard when they happen over the
 * area. A release is heard wherever it happens, but only for a finger that went down on the area,
 * so the log depends on where the finger started.
 */
#include "game/ui/UITouchArea.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTestScene.h"

namespace {

using Lines = std::vector<std::string>;

// The casts cut each coordinate to a whole number, so 150.0 is logged as "150"; the scripts use
// whole positions, which keeps the lines easy to compare.
std::string Line(const char* kind, const glm::vec3& p) {
    return std::string(kind) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + "," +
           std::to_string(int(p.z));
}

TEST(UITouchAreaTest, PassesOnTheFingerItCatchesThroughTheEventSystem) {
    struct Case {
        const char* name;
        bool blocksRaycasts;
        engine::ScriptedInput script;
        Lines heard;
    };
    // The area spans (100, 100) to (300, 300); the rest of the screen is empty.
    const Case cases[] = {
        {"down on it, moves over and off it, up elsewhere",
         true,
         engine::ScriptedInput().Down(0, 150, 150).Move(1, 180, 170).Move(2, 600, 500).Up(3, 700, 600),
         {"down 150,150,0", "move 180,170,0", "up 700,600,0"}},
        {"a finger that went down elsewhere is heard only while it moves over it",
         true,
         engine::ScriptedInput().Down(0, 600, 500).Move(1, 200, 200).Up(2, 210, 210),
         {"move 200,200,0"}},
        {"its window is closing and lets pointers through",
         false,
         engine::ScriptedInput().Down(0, 150, 150).Move(1, 180, 170).Up(2, 180, 170),
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::ScreenSize screen(1280, 720);
        engine::World world;
        engine::GameObject* canvas = uitest::MakeCanvas("Canvas", {1280.0f, 720.0f});
        // The group sits on the canvas, the area's parent, so this tests that the area obeys a
        // setting made above it.
        canvas->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(c.blocksRaycasts);
        auto* area = uitest::MakeBox(*canvas, "Area", {100, 100, 200, 200})->AddComponent<UITouchArea>();
        Lines heard;
        area->TouchDown.Subscribe([&](const glm::vec3& p) { heard.push_back(Line("down", p)); });
        area->Touch.Subscribe([&](const glm::vec3& p) { heard.push_back(Line("move", p)); });
        area->TouchUp.Subscribe([&](const glm::vec3& p) { heard.push_back(Line("up", p)); });

        engine::Input::Play(c.script);
        // Frames count from 0, so a script whose last event is in frame 3 needs four steps.
        world.Step(c.script.LastFrame() + 1);
        EXPECT_EQ(heard, c.heard);
    }
}

}  // namespace
