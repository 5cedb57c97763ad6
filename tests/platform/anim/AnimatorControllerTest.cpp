/*
 * Checks what an Animator reports about its controller, how it answers calls that do not fit, and
 * which controller and clip files are refused. The first two tests use the fixture's ready
 * animator. The last one takes a valid JSON document, makes one small change to it, saves it under
 * a path of its own and loads it, then looks for the expected words in the error.
 */
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AnimatorFixture.h"
#include "platform/core/Log.h"

using namespace engine;
using nlohmann::json;

namespace {

using AnimatorControllerTest = anim_test::AnimatorFixture;

// Keeps the order of Clips(), since the order is part of what the test compares.
std::vector<std::string> ClipNames(const AnimatorController& controller) {
    std::vector<std::string> names;
    for (const AnimationClip* clip : controller.Clips()) names.push_back(clip->Name());
    return names;
}

TEST_F(AnimatorControllerTest, TheAnimatorShowsTheControllersParametersLayersAndClips) {
    const AnimatorController* controller = animator->Controller();
    ASSERT_NE(controller, nullptr);
    // Compares the pointers: loading the same path again must hand back the controller already in
    // use, not an equal copy.
    EXPECT_EQ(controller, Assets::Load<AnimatorController>("Test/Graph")) << "one controller per path";
    EXPECT_EQ(ClipNames(*controller), (std::vector<std::string>{"Loop", "Once"})) << "in order of first use";
    EXPECT_EQ(controller->Clips()[0]->Length(), 1.0f);
    EXPECT_EQ(controller->Clips()[1]->Length(), 0.5f);

    ASSERT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(animator->GetLayerName(0), "Base");
    EXPECT_EQ(animator->GetLayerName(1), "Upper");
    // Index 2 is one past the last layer and gives an empty name instead of an error.
    EXPECT_EQ(animator->GetLayerName(2), "");
    // A full name is the layer's name, a dot and the state's name.
    EXPECT_EQ(animator->GetCurrentStateInfo(0).FullName(), "Base.Idle") << "each layer starts in its default";
    EXPECT_EQ(animator->GetCurrentStateInfo(1).FullName(), "Upper.Rest");

    struct Expected {
        const char* name;
        AnimatorParameterType type;
    };
    const Expected parameters[] = {{"Go", AnimatorParameterType::Bool},
                                   {"Hit", AnimatorParameterType::Trigger},
                                   {"Pick", AnimatorParameterType::Int},
                                   {"Level", AnimatorParameterType::Float}};
    // Stops here when the counts differ, because the loop below indexes the animator's list by the
    // length of the expected one.
    ASSERT_EQ(animator->Parameters().size(), std::size(parameters));
    for (size_t i = 0; i < std::size(parameters); ++i) {
        EXPECT_EQ(animator->Parameters()[i].name, parameters[i].name);
        EXPECT_EQ(animator->Parameters()[i].type, parameters[i].type) << parameters[i].name;
    }
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_EQ(animator->GetInteger("Pick"), 0);
    EXPECT_EQ(animator->GetFloat("Level"), 0.25f) << "the default from the file";
}

TEST_F(AnimatorControllerTest, CallsTheControllerCannotAnswerWarnOnceAndChangeNothing) {
    std::vector<std::string> warnings;
    // The warnings are expected, so they are kept off the test's output while the callback
    // collects them.
    Log::SetMinimumEchoLevel(LogLevel::Exception);
    const int id = Log::AddCallback([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) warnings.emplace_back(message);
    });
    animator->SetInteger("Go", 3);  // a bool
    animator->SetBool("Pick", true);
    // A second wrong call on "Pick" with yet another type. It adds no warning, since they are
    // counted by parameter name and not by the kind of call.
    animator->SetFloat("Pick", 1.0f);
    animator->SetTrigger("Nope");
    animator->SetTrigger("Nope");
    // Never gets a controller, so there is nothing for its parameter and state calls to act on.
    Animator* bare = GameObject::Create("Bare")->AddComponent<Animator>();
    // "Go" was already reported for the first animator, yet this one warns as well: what has been
    // reported is remembered for each animator separately.
    bare->SetBool("Go", true);
    bare->Play("Idle");
    Frames(1);
    // Removed before the checks, as the callback writes to the local `warnings`.
    Log::RemoveCallback(id);
    Log::SetMinimumEchoLevel(LogLevel::Info);

    // Seven calls give five warnings: "Go", "Pick" and "Nope" once each, although the last two
    // were used twice, and one for each of the bare animator's calls.
    EXPECT_EQ(warnings.size(), 5u) << "once per name: Go, Pick, Nope; the bare animator's two";
    EXPECT_NE(warnings[0].find("'Go' is a bool or trigger, not an int"), std::string::npos) << warnings[0];
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_EQ(animator->GetInteger("Pick"), 0);
    // A frame has run since the calls, so a trigger or value wrongly accepted would have had its
    // chance to change the state.
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(bare->LayerCount(), 0);
    EXPECT_TRUE(bare->Parameters().empty());
    // With no layers at all, asking for the state of layer 0 still works and gives an empty name.
    EXPECT_EQ(bare->GetCurrentStateInfo(0).FullName(), "");
    EXPECT_FALSE(bare->GetBool("Go"));
}

/// A controller that loads, for the bad-data cases to break one piece at a time.
json GoodController() {
    // "Go" is a Bool and "Count" an Int so that the cases can pair a condition mode with the wrong
    // type. State "B" has no clip, which is allowed.
    return json::parse(R"({"type": "AnimatorController", "fields": {
        "_parameters": [{"name": "Go", "type": "Bool"}, {"name": "Count", "type": "Int"}],
        "_layers": [{"name": "Base", "states": [{"name": "A", "clip": {"asset": "Test/Loop"}}, {"name": "B"}],
                     "transitions": [{"from": "A", "to": "B",
                                      "conditions": [{"parameter": "Go", "mode": "If"}]}]}]}})");
}

json GoodClip() {
    // The clip is not marked generic, so its bone names are checked against the humanoid ones.
    // Event times are normalized; the first number of each key is its time, followed by three
    // values.
    return json::parse(R"({"type": "AnimationClip", "fields": {"_length": 1,
        "_events": [{"time": 0.5, "name": "Step"}],
        "_rotations": [{"bone": "head", "keys": [[0, 0, 0, 0], [1, 10, 0, 0]]}]}})");
}

// Each row changes one thing in a document that otherwise loads, so the message can only come from
// that change. A new rule for the loader needs a row here, and a reworded message needs its row
// changed.
TEST_F(AnimatorControllerTest, BadDataFailsToLoadWithAMessageNamingTheMistake) {
    using Edit = std::function<void(json&)>;
    struct Case {
        // Chooses the document to start from: the clip when true, the controller when false.
        bool clip;
        // A std::function and not a plain function pointer, because many of the edits capture the
        // two helpers below.
        Edit edit;
        // A part of the error text that must appear, or null when the edited document has to load.
        const char* message;
    };
    // The return type has to be written out: without it the lambda would return a copy and the
    // edit would never reach the document.
    auto layer0 = [](json& d) -> json& { return d["fields"]["_layers"][0]; };
    auto transition0 = [](json& d) -> json& { return d["fields"]["_layers"][0]["transitions"][0]; };
    // The unchanged controller and, further down, the unchanged clip come first in their groups
    // and must load. Without them a mistake in the base documents could look like a correct
    // refusal.
    const Case cases[] = {
        {false, [](json&) {}, nullptr},
        {false, [&](json& d) { transition0(d)["to"] = "Nowhere"; }, "no state 'Nowhere' to go to"},
        {false, [&](json& d) { transition0(d)["from"] = "Gone"; }, "no state 'Gone' to leave from"},
        {false, [&](json& d) { transition0(d)["conditions"][0]["parameter"] = "Speed"; },
         "no parameter 'Speed'"},
        {false, [&](json& d) { transition0(d)["conditions"][0]["mode"] = "Greater"; },
         "the mode Greater does not test the Bool parameter 'Go'"},
        {false,
         [&](json& d) {
             // "Count" replaces "Go" in the condition, but the mode "If" is kept, which fits only
             // bools and triggers.
             transition0(d)["conditions"][0] = {{"parameter", "Count"}, {"mode", "If"}};
         },
         "the mode If does not test the Int parameter 'Count'"},
        {false,
         [&](json& d) {
             // The mode suits an Int this time; the threshold 1.5 is what makes the condition
             // wrong.
             transition0(d)["conditions"][0] = {
                 {"parameter", "Count"}, {"mode", "Equals"}, {"threshold", 1.5}};
         },
         "compared with a whole number"},
        {false, [&](json& d) { transition0(d)["conditions"][0]["mode"] = "Bigger"; },
         "expected a condition mode"},
        {false, [&](json& d) { transition0(d)["conditions"] = json::array(); },
         "a transition needs a condition or an exit time"},
        {false, [&](json& d) { layer0(d)["defaultState"] = "Start"; }, "no state 'Start' to start in"},
        {false, [&](json& d) { layer0(d)["states"][1]["name"] = "A"; }, "two states are named 'A'"},
        {false, [&](json& d) { layer0(d)["states"][1]["name"] = "Any State"; }, "needs a name"},
        {false,
         [&](json& d) {
             layer0(d)["states"][0]["clip"] = {{"asset", "Test/Missing"}};
         },
         "no asset at resource path 'Test/Missing'"},
        {false, [](json& d) { d["fields"]["_layers"] = json::array(); }, "at least one layer"},
        {false, [](json& d) { d["fields"]["_parameters"][1]["type"] = "Vector"; },
         "expected the type Float, Int, Bool or Trigger"},
        {false, [](json& d) { d["fields"]["_parameters"][1]["default"] = 1.5; }, "the default does not fit"},
        {false, [](json& d) { d["fields"]["_parameters"][1]["name"] = "Go"; },
         "two parameters are named 'Go'"},
        {true, [](json&) {}, nullptr},
        {true, [](json& d) { d["fields"]["_length"] = 0; }, "a clip lasts more than 0 seconds"},
        {true, [](json& d) { d["fields"]["_events"][0]["time"] = 1.5; },
         "outside the normalized times 0 to 1"},
        {true, [](json& d) { d["fields"]["_events"][0]["name"] = ""; }, "needs the name of its handler"},
        {true, [](json& d) { d["fields"]["_rotations"][0]["bone"] = "tail"; }, "expected a bone name"},
        {true, [](json& d) { d["fields"]["_rotations"][0]["keys"][1][0] = 2; },
         "key 1 lies outside the clip"},
        {true, [](json& d) { d["fields"]["_rotations"][0]["keys"][1][0] = 0; }, "key 1 is not later"},
        {true,
         [](json& d) {
             // The key has a time and only two values, one number short of the four it needs.
             d["fields"]["_rotations"][0]["keys"][1] = {1, 10, 0};
         },
         "an array of 4 numbers"},
        {true, [](json& d) { d["fields"]["_rotations"].push_back(d["fields"]["_rotations"][0]); },
         "the bone has two tracks"},
        {true, [](json& d) { d["fields"]["_scales"] = d["fields"]["_rotations"]; },
         "a humanoid clip does not scale its bones"},
        {true,
         [](json& d) {
             // The counterpart of two refusals above: once the clip is generic, the bone "tail"
             // and a list of scales are both accepted.
             d["fields"]["_generic"] = true;
             d["fields"]["_rotations"][0]["bone"] = "tail";
             d["fields"]["_scales"] = d["fields"]["_rotations"];
         },
         nullptr},
        {true,
         [](json& d) {
             d["fields"]["_generic"] = true;
             // Rotation and position tracks have the same key layout, so the valid rotation track
             // can be reused as a position track.
             d["fields"]["_positions"] = d["fields"]["_rotations"];
             d["fields"]["_positions"][0]["bone"] = ".";
             d["fields"]["_positions"].push_back(d["fields"]["_positions"][0]);
             // The first track names the object "." and the second "". Both mean the animator's
             // own object, so they clash although the texts differ.
             d["fields"]["_positions"][1]["bone"] = "";
         },
         "_positions of the object '.': the object has two tracks"},
    };
    int index = 0;
    for (const Case& c : cases) {
        // Built anew for every case, so the changes do not pile up from row to row.
        json doc = c.clip ? GoodClip() : GoodController();
        c.edit(doc);
        // The number makes each path unique. Assets are kept by path, as the first test shows, so
        // a shared path could return the result of an earlier case.
        const std::string path = "Bad/Case" + std::to_string(index++);
        // Files are written with the "resources/" folder and the ".json" ending, while loading
        // uses the bare path: "Bad/Case0" is read from resources/Bad/Case0.json.
        files.Write("resources/" + path + ".json", doc.dump());
        std::string error;
        Object* loaded = world.GetAssets().LoadObject(path, error);
        if (!c.message) {
            EXPECT_NE(loaded, nullptr) << path << ": " << error;
            // The checks below are for documents that must be refused, and `find` needs a message
            // that is not null.
            continue;
        }
        EXPECT_EQ(loaded, nullptr) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
        EXPECT_NE(error.find(path + ".json"), std::string::npos) << "names the file: " << error;
    }
}

}  // namespace
