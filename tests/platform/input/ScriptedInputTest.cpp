/*
 * Feeds scripted and backend input through World::Step and checks what the static Input queries
 * and the components see after a frame. A script is built by chained calls or read from JSON by
 * ReplayFile, handed to Input::Play, then played one frame per step. Seen flattens a frame's
 * pointer events and Escape state into one string and StepAndWatch lists those strings, so a whole
 * run compares against one list. The last tests need no world: they check the round trip through
 * JSON events, the order of a large file and the exact error texts.
 */
#include "platform/input/ScriptedInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "platform/app/ReplayFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace scripted_input_test {

/// Counts what the window told the components: focus changes and minimising.
class WindowWatcher : public engine::Component {
    INK_OBJECT(WindowWatcher, engine::Component)

public:
    // In order of arrival; the test empties it after each frame, so an entry belongs to the frame
    // just stepped.
    std::vector<std::string> heard;

protected:
    void OnApplicationFocus(bool focused) override { heard.push_back(focused ? "focus" : "no focus"); }
    void OnApplicationPause(bool paused) override { heard.push_back(paused ? "paused" : "resumed"); }
};

}  // namespace scripted_input_test

INK_REGISTER(scripted_input_test::WindowWatcher)

namespace engine {
namespace {

using scripted_input_test::WindowWatcher;

using Lines = std::vector<std::string>;

/// What the frame that just ran saw: "down 1,2" per pointer event (with "#id" for fingers), then
/// "Escape pressed" / "Escape released" / "Escape held".
std::string Seen() {
    std::string seen;
    // Indexed by the event's kind, so the order has to match the enum's values: Down 0, Move 1, Up
    // 2.
    const char* kinds[] = {"down", "move", "up"};
    for (const PointerEvent& e : Input::PointerEvents()) {
        // Positions are cut to whole pixels: 640.5 from the replay file prints as 640.
        seen += std::string(seen.empty() ? "" : "; ") + kinds[e.kind] + " " +
                std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y));
        if (e.pointerId != 0) seen += " #" + std::to_string(e.pointerId);
    }
    const auto key = [&seen](const std::string& text) { seen += (seen.empty() ? "" : "; ") + text; };
    // Three separate checks, as a key can be pressed and held in one frame, or pressed and
    // released in one frame without being held. The text follows the order of these lines, not the
    // order of the key events.
    if (Input::KeyDown(Key::Escape)) key("Escape pressed");
    if (Input::KeyUp(Key::Escape)) key("Escape released");
    if (Input::KeyHeld(Key::Escape)) key("Escape held");
    return seen;
}

// Steps one frame at a time, because Seen only knows the latest frame: a single Step(frames) would
// lose what the earlier ones showed.
Lines StepAndWatch(World& world, int frames) {
    Lines lines;
    for (int i = 0; i < frames; ++i) {
        world.Step(1);
        lines.push_back(Seen());
    }
    return lines;
}

TEST(ScriptedInputTest, PlaysEachEventAtTheStartOfItsFrame) {
    World world;
    world.Step(3);  // frames count from the start of playback, not of the world
    ScriptedInput script;
    // Frame 3 is added before frame 1, so the script has to put its entries in frame order itself.
    script.Up(3, 30, 31).Down(1, 10, 11).KeyDown(2, Key::Escape).Move(1, 12, 13).KeyUp(4, Key::Escape);
    script.Down(4, 5, 6, 2).KeyDown(5, Key::Escape).KeyUp(5, Key::Escape);
    Input::Play(script);
    EXPECT_FALSE(Input::ScriptFinished());
    // Line i is frame i of the playback. Escape goes down in frame 2 and up in frame 4, so frame 3
    // shows it held with no key event of its own; the seventh step is one past the last event, in
    // frame 5.
    EXPECT_EQ(StepAndWatch(world, 7), (Lines{
                                          "",
                                          "down 10,11; move 12,13",  // the frame's events in the order given
                                          "Escape pressed; Escape held",
                                          "up 30,31; Escape held",
                                          "down 5,6 #2; Escape released",
                                          "Escape pressed; Escape released",  // down and up within one frame
                                          "",
                                      }));
    EXPECT_TRUE(Input::ScriptFinished());
}

TEST(ScriptedInputTest, BackendReportsWaitForTheNextFrameAndComeBeforeTheScripts) {
    World world;
    // The temporary script is gone after this statement, before the first step, so Input has to
    // keep the entries itself.
    Input::Play(ScriptedInput().Move(0, 2, 2));
    Input::PushPointer({0, PointerEvent::Down, {1, 1}});
    Input::PushKey(Key::Escape, true);
    EXPECT_TRUE(Input::PointerEvents().empty());
    // The second frame keeps only the held state: the pointer events and the press belong to the
    // first frame alone.
    EXPECT_EQ(StepAndWatch(world, 2),
              (Lines{"down 1,1; move 2,2; Escape pressed; Escape held", "Escape held"}));
}

TEST(ScriptedInputTest, ReadsReplayFiles) {
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's file.
    const auto file =
        std::filesystem::temp_directory_path() / ("inkstride-replay-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of the statement, so the text is on disk before Load
    // opens the file.
    std::ofstream(file) << R"({"events": [
        {"frame": 1, "type": "up", "x": 640.5, "y": 360, "pointer": 4},
        {"frame": 0, "type": "down", "x": 640, "y": 360},
        {"frame": 1, "type": "keydown", "key": "Escape"}
    ]})";
    std::string error;
    const auto replay = ReplayFile::Load(file, error);
    // Removed before the assertion, which would leave the test early and the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(replay) << error;
    const ScriptedInput* script = &replay->script;

    World world;
    Input::Play(*script);
    EXPECT_EQ(StepAndWatch(world, 2), (Lines{"down 640,360", "up 640,360 #4; Escape pressed; Escape held"}));
    EXPECT_EQ(script->LastFrame(), 1);
}

TEST(ScriptedInputTest, WorldPositionsAreProjectedThroughTheMainCameraWhenTheyPlay) {
    World world;
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 10, -10});
    camera->GetTransform().LookAt({0, 0, 0});
    // Off the point the camera looks at: the origin stays in the middle of the screen wherever the
    // camera moves, so it could not show whether the second event is projected anew.
    const glm::vec3 floor{1, 0, 2};
    Input::Play(ScriptedInput().AddAt(0, PointerEvent::Down, floor).AddAt(1, PointerEvent::Up, floor));

    const glm::vec3 before = camera->WorldToScreenPoint(floor);
    world.Step(1);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_NEAR(Input::PointerEvents()[0].position.x, before.x, 1e-3f);
    EXPECT_NEAR(Input::PointerEvents()[0].position.y, before.y, 1e-3f);

    // The camera moved between the two events: the second follows the point, not the old pixel.
    camera->GetTransform().SetPosition({3, 10, -10});
    camera->GetTransform().LookAt({0, 0, 0});
    const glm::vec3 after = camera->WorldToScreenPoint(floor);
    // Makes sure the move shifts the point by over 10 pixels; otherwise the checks below could
    // pass with the old position.
    ASSERT_GT(glm::distance(glm::vec2(before), glm::vec2(after)), 10.0f);
    world.Step(1);
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_EQ(Input::PointerEvents()[0].kind, PointerEvent::Up);
    EXPECT_NEAR(Input::PointerEvents()[0].position.x, after.x, 1e-3f);
    EXPECT_NEAR(Input::PointerEvents()[0].position.y, after.y, 1e-3f);
}

TEST(ScriptedInputTest, WorldPositionsNoCameraShowsAreLeftOut) {
    World world;
    Input::Play(ScriptedInput().AddAt(0, PointerEvent::Down, {0, 0, 0}));
    world.Step(1);
    EXPECT_TRUE(Input::PointerEvents().empty());  // no camera at all

    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 0, 5});  // looks along +z, away from the point
    // This playback counts from frame 0 again. The point lies 5 units behind the camera and is
    // dropped, while the plain pixel event of the same frame still arrives.
    Input::Play(ScriptedInput().AddAt(0, PointerEvent::Down, {0, 0, 0}).Down(0, 7, 8));
    world.Step(1);
    EXPECT_EQ(Seen(), "down 7,8");
}

TEST(ScriptedInputTest, WindowEventsReachTheComponentsAtTheirFrame) {
    World world;
    auto* watcher = GameObject::Create("Watcher")->AddComponent<WindowWatcher>();
    std::string error;
    const auto replay = ReplayFile::Parse(R"({"events": [
        {"frame": 1, "type": "focuslost"}, {"frame": 1, "type": "minimised"},
        {"frame": 3, "type": "restored"}, {"frame": 4, "type": "focusgained"}]})",
                                          "w.json", error);
    ASSERT_TRUE(replay) << error;
    Input::Play(replay->script);
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 5; ++i) {
        world.Step(1);
        frames.push_back(watcher->heard);
        watcher->heard.clear();
    }
    // Indexed by frame. The empty frame 2 shows that losing focus and pausing are reported once,
    // not repeated while the window stays that way.
    EXPECT_EQ(frames, (std::vector<std::vector<std::string>>{
                          {}, {"no focus", "paused"}, {}, {"resumed"}, {"focus"}}));
}

TEST(ScriptedInputTest, WrittenEventsReadBackToTheSameScript) {
    ScriptedInput script;
    script.Down(2, 10.5f, 20.25f).Move(3, 11, 21, 4).Up(5, 12, 22, 4).KeyDown(6, Key::Escape);
    script.KeyUp(7, Key::F11)
        .AddAt(8, PointerEvent::Move, {1.5f, 0, -6})
        .Add(9, WindowEvent{WindowEvent::Minimised});
    std::string error;
    const auto back = ScriptedInput::FromEvents(script.ToEvents(), "back", error);
    ASSERT_TRUE(back) << error;
    // Equal lists alone would not notice a value that writing drops both times, so the checks
    // below also look at the entries that were read back.
    EXPECT_EQ(back->ToEvents(), script.ToEvents());
    ASSERT_EQ(back->Entries().size(), 7u);
    const auto& move = std::get<PointerEvent>(back->Entries()[1].event);
    EXPECT_EQ(move.pointerId, 4);
    EXPECT_EQ(move.position, glm::vec2(11, 21));
    EXPECT_EQ(back->Entries()[5].world, glm::vec3(1.5f, 0, -6));
    EXPECT_EQ(std::get<WindowEvent>(back->Entries()[6].event).kind, WindowEvent::Minimised);
}

struct BadCase {
    std::string json;
    const char* message;
};

TEST(ScriptedInputTest, AFileListedBackwardsIsReadInFrameOrderKeepingEachFramesOrder) {
    // Listed last frame first, two events a frame: read in one sort, not one shift per event.
    constexpr int Frames = 100000;
    std::string text = R"({"events": [)";
    // Counts down so that the file starts with the last frame; within a frame the down still comes
    // before the up. Frame 0 is written last and closes the list instead of adding a comma.
    for (int frame = Frames - 1; frame >= 0; --frame) {
        const std::string f = std::to_string(frame);
        text += R"({"frame": )" + f + R"(, "type": "down", "x": )" + f + R"(, "y": 1},)";
        text += R"({"frame": )" + f + R"(, "type": "up", "x": )" + f + R"(, "y": 2})";
        text += frame ? "," : "]}";
    }
    std::string error;
    const auto replay = ReplayFile::Parse(text, "r.json", error);
    ASSERT_TRUE(replay) << error;
    const ScriptedInput* script = &replay->script;
    const auto& entries = script->Entries();
    ASSERT_EQ(entries.size(), 2u * Frames);
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& pointer = std::get<PointerEvent>(entries[i].event);
        // Two entries a frame, the down first: entry 5 is the up of frame 2.
        ASSERT_EQ(entries[i].frame, static_cast<int>(i / 2)) << i;
        ASSERT_EQ(pointer.kind, i % 2 ? PointerEvent::Up : PointerEvent::Down) << i;
    }
    EXPECT_EQ(script->LastFrame(), Frames - 1);
}

TEST(ScriptedInputTest, BadReplayDataGivesOneMessageNamingFileAndEntry) {
    // Byte positions count from 1: the first text is 12 bytes long and breaks off at byte 13, and
    // in the second the number, too large for a double, starts at byte 47. Entries count from 0,
    // so a fault in the second event is reported as entry 1.
    const BadCase cases[] = {
        {R"({"events": [)", "r.json: not valid JSON at byte 13"},
        {R"({"events": [{"frame": 0, "type": "down", "x": 1e400, "y": 1}]})",
         "r.json: a number out of range (1e400) at byte 47"},
        {std::string(30000, '[') + std::string(30000, ']'), "r.json: nested more than 256 levels deep"},
        {R"([])", "r.json: expected {\"events\": [...]}, optionally with \"level\", \"frames\", \"screen\" "
                  "and \"expect\""},
        {R"({"events": [], "speed": 2})", "r.json: unknown key 'speed' at the top level"},
        {R"({"events": {}})", "r.json: 'events' must be a list of input events"},
        {R"({"events": [3]})", "r.json: entry 0: must be an object"},
        {R"({"events": [{"frame": 0, "type": "down", "x": 1, "y": 1},
                        {"frame": -1, "type": "up", "x": 1, "y": 1}]})",
         "r.json: entry 1: 'frame' must be a whole number of at least 0"},
        {R"({"events": [{"frame": 1.5, "type": "up", "x": 1, "y": 1}]})",
         "r.json: entry 0: 'frame' must be a whole number of at least 0"},
        {R"({"events": [{"frame": 1, "type": "tap", "x": 1, "y": 1}]})",
         "r.json: entry 0: unknown type \"tap\" (expected down, move, up, keydown, keyup, focuslost, "
         "focusgained, minimised or restored)"},
        {R"({"events": [{"frame": 1, "x": 1, "y": 1}]})",
         "r.json: entry 0: 'type' must be one of \"down\", \"move\", \"up\", \"keydown\", \"keyup\", "
         "\"focuslost\", \"focusgained\", \"minimised\", \"restored\""},
        {R"({"events": [{"frame": 1, "type": "focuslost", "x": 1}]})", "r.json: entry 0: unknown key 'x'"},
        {R"({"events": [{"frame": 1, "type": "move", "x": "left", "y": 1}]})",
         "r.json: entry 0: 'x' must be a number (screen pixels)"},
        {R"({"events": [{"frame": 1, "type": "move", "x": 1}]})",
         "r.json: entry 0: 'y' must be a number (screen pixels)"},
        {R"({"events": [{"frame": 1, "type": "move", "x": 1, "y": 1, "pointer": -2}]})",
         "r.json: entry 0: 'pointer' must be a whole number of at least 0"},
        {R"({"events": [{"frame": 1, "type": "move", "x": 1, "y": 1, "z": 0}]})",
         "r.json: entry 0: unknown key 'z'"},
        {R"({"events": [{"frame": 1, "type": "keydown", "key": "Space"}]})",
         "r.json: entry 0: 'key' must be \"Escape\" or \"F11\""},
        {R"({"events": [{"frame": 1, "type": "down", "world": [1, 2]}]})",
         "r.json: entry 0: 'world' must be three numbers [x, y, z] (a world position)"},
        {R"({"events": [{"frame": 1, "type": "down", "world": [1, "2", 3]}]})",
         "r.json: entry 0: 'world' must be three numbers [x, y, z] (a world position)"},
        {R"({"events": [{"frame": 1, "type": "down", "world": [1, 2, 3], "x": 4}]})",
         "r.json: entry 0: give either 'x' and 'y' (screen pixels) or 'world', not both"},
    };
    for (const BadCase& c : cases) {
        // Fresh for each case, so a message left by the one before can't pass for this one's.
        std::string error;
        EXPECT_FALSE(ReplayFile::Parse(c.json, "r.json", error)) << c.json;
        EXPECT_EQ(error, c.message);
    }
    // Load names the file by the path it was given, where Parse uses the name passed beside the
    // text.
    std::string error;
    EXPECT_FALSE(ReplayFile::Load("/nonexistent/replay.json", error));
    EXPECT_EQ(error, "/nonexistent/replay.json: can't read the replay file");
}

}  // namespace
}  // namespace engine
