/*
 * Drives the flow state machines through touches and path points and checks the time scales they
 * write to the primary, secondary and main flows. Machine and FlowMachines build the machines as
 * scene JSON, LoadMachines places them beside a hero and opens the drawing window, and the tests
 * then raise touch events or edit the path. A frame has to pass after each such change before the
 * states and flows are read. The secondary flow is also followed through a Listener, because the
 * number of writes matters there as well as the last value.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/flows/FlowFixture.h"
#include "game/foundation/State.h"
#include "game/foundation/StateMachine.h"
#include "game/hero/CharacterPathFollowState.h"
#include "game/path/DrawingScene.h"

namespace drawing_test {
namespace {

using flow_test::ExpectRecord;
using flow_test::Listener;
using flow_test::Record;
using StateMachines::Humanoids::Character::State::PathFollow::CharacterPathFollowState;

/// One two-state machine as the main scene wires it: `rest` first, left by `toSlowed`; `slowed`
/// left by `toRest`. States are named "<id>Rest" and "<id>Slowed".
json Machine(const std::string& id, const std::string& type, bool enabled, const std::string& rest,
             json restFields, const std::string& toSlowed, const std::string& slowed, json slowedFields,
             const std::string& toRest, json toRestFields, json extraComponents = json::array()) {
    const json screen = {{"_drawingScreen", Ref("drawing_screen")}};
    // Builds one state object with its transition as a child named after it plus "Leave". Both
    // components are placed disabled, which leaves it to the machine to switch them on. The JSON
    // arguments are taken by value, so the links added here do not reach the caller's objects.
    auto state = [&](const std::string& name, const std::string& stateType, json fields,
                     const std::string& transitionType, json transitionFields, const std::string& target) {
        fields["_transitions"] = {Ref(name + "Leave")};
        transitionFields["_targetState"] = Ref(target);
        return json{{"id", name},
                    {"name", name},
                    {"components", {{{"type", stateType}, {"enabled", false}, {"fields", fields}}}},
                    {"children",
                     {{{"id", name + "Leave"},
                       {"name", name + "Leave"},
                       {"components",
                        {{{"type", transitionType}, {"enabled", false}, {"fields", transitionFields}}}}}}}};
    };
    json components = {
        {{"type", type}, {"enabled", enabled}, {"fields", {{"_firstState", Ref(id + "Rest")}}}}};
    // Extra components land on the machine's own object. That is how the slow-motion machine's
    // rest state can point at the SlowMotion component through the machine's id.
    for (const json& c : extraComponents) components.push_back(c);
    return {{"id", id},
            {"name", id},
            {"components", components},
            {"children",
             {state(id + "Rest", rest, restFields, toSlowed, screen, id + "Slowed"),
              state(id + "Slowed", slowed, slowedFields, toRest, toRestFields, id + "Rest")}}};
}

/// The three flow machines with the main scene's values: Primary slowed to 0.1 and restored to 1,
/// Main slowed to 0.3. The slow-motion machine is placed stopped, as in the main scene; tests start
/// it themselves.
std::vector<json> FlowMachines() {
    // Transitions given these fields know the hero's container as well as the screen, so they can
    // react to the path. Those given the screen alone can react to touches only, which is why
    // clearing the path leaves the slow-motion machine slowed.
    const json hero = {{"_container", Ref("character_container")}, {"_drawingScreen", Ref("drawing_screen")}};
    const json screen = {{"_drawingScreen", Ref("drawing_screen")}};
    return {
        Machine("Primary", "PrimaryFlowStateMachine", true, "BoostPrimaryFlowState", {{"_timeScale", 1}},
                "SlowingPrimaryFlowTransition", "SlowingPrimaryFlowState", {{"_timeScale", 0.1}},
                "BoostPrimaryFlowTransition", hero),
        Machine("Secondary", "SecondaryFlowStateMachine", true, "BostSecondaryFlowState", {{"_timeScale", 1}},
                "SlowingSecondaryFlowTransition", "SlowingSecondaryFlowState",
                {{"_container", Ref("character_container")}}, "BostSecondaryFlowTransition", hero),
        Machine("SlowMotion", "SlowMotionStateMachine", false, "DisableSlowMotionDrawingState",
                {{"_slowMotion", Ref("SlowMotion")}}, "SlowMotionInDrawingTransition",
                "SlowMotionInDrawingState", {{"_degreeDeceleration", 0.3}},
                "DisableSlowMotionDrawingTransition", screen, {{{"type", "SlowMotion"}}}),
    };
}

struct FlowControlTest : DrawingFixture {
    void SetUp() override {
        // The speed is static and turns path length into preview time: at 5, a path of length 10
        // takes 2 seconds.
        DrawingFixture::SetUp();
        CharacterPathFollowState::SetSpeedMovement(5.0f);
    }

    /// Loads the machines with a hero at the origin, lets the machines start and shows the drawing
    /// window.
    void LoadMachines(bool slowMotion) {
        Load(Hero({0, 0, 0}, 10.0f), false, FlowMachines());
        engine::World::Current().Frame(0.02f);
        // FlowMachines places this machine disabled, so without this call a touch leaves the main
        // flow alone.
        if (slowMotion) On<StateMachine>("SlowMotion")->EnableStateMachine();
        Open();
    }

    // A state is taken as current when its component is enabled, which works because Machine
    // places every state disabled.
    static bool Current(const std::string& state) {
        return On<StateMachines::State>(state)->IsActiveAndEnabled();
    }
    static void TouchDown() { Window().InputRange()->TouchDown.Raise({540, 200, 0}); }
};

TEST_F(FlowControlTest, ThePreviewRunsForAsLongAsTheHeroNeedsForThePathDrawnSoFar) {
    LoadMachines(false);
    TouchDown();
    world.Frame(0.02f);
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.1f, 0.002f);
    ASSERT_TRUE(Current("SecondarySlowed"));

    // Subscribed after the slowing frame, so the writes made on entering the slowed state are not
    // counted.
    Listener secondary(PhysicalEnvironment::ChangeSecondaryFlow);
    // Frames of one physics step each; returns the seconds of game time the preview ran.
    auto runSteps = [&](int steps) {
        // Each run counts its own writes only; the listener itself lives on through all three
        // runs.
        secondary.heard.clear();
        for (int i = 0; i < steps; ++i) world.Frame(0.02f);
        int running = 0;
        for (const Record& r : secondary.heard) {
            if (r.TimeScale == 1.0f) {
                // The pointer difference is the record's index. It equals the running count only
                // while every earlier record was running too: in the sequence 1, 1, 0, 1 the last
                // record has index 3 but count 2, and the check fails.
                EXPECT_EQ(running, &r - secondary.heard.data()) << "the preview stops once and stays stopped";
                ++running;
                ExpectRecord(r, 1.0f, 0.02f);
            } else {
                ExpectRecord(r, 0.0f, 0.0f);
            }
        }
        EXPECT_EQ(secondary.heard.size(), static_cast<size_t>(steps)) << "written every physics step";
        return running * 0.02f;
    };

    EXPECT_FLOAT_EQ(runSteps(10), 0.0f) << "nothing drawn yet: the preview holds still";
    Path().AddPoint({0, 0, 0});
    // The 400 steps cover 8 seconds, well past the 2 that are needed, so the run also shows that
    // the preview stops by itself. About 100 of the records should be running ones.
    Path().AddPoint({10, 0, 0});
    // Within one step: the count is a sum of steps.
    EXPECT_NEAR(runSteps(400), 2.0f, 0.021f) << "length 10 at speed 5";
    // Only the added length is run: 5 more units at speed 5 make 1 second, not the 3 seconds of
    // the whole path.
    Path().AddPoint({15, 0, 0});
    EXPECT_NEAR(runSteps(300), 1.0f, 0.021f) << "drawing on lets it run again for the extra length";
}

// Each case ends the drawing in another way. A lifted finger restores all three flows, while a
// cleared path restores the primary and secondary ones and leaves the main flow at 0.3, as the
// finger is still down.
TEST_F(FlowControlTest, LiftingTheFingerAnywhereOrClearingThePathRestoresTheWorld) {
    struct Case {
        const char* name;
        std::function<void()> end;
        bool mainRestored;
    };
    const Case cases[] = {
        {"lifted in the start area",
         [] {
             Window().InputRange()->TouchUp.Raise({540, 200, 0});
         },
         true},
        {"lifted outside the start area",
         [] {
             Window().InputScreen()->TouchUp.Raise({10, 1800, 0});
         },
         true},
        {"path cleared, finger still down", [] { Path().Clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case loads into a world of its own, so all stepping below goes through caseWorld
        // and not through the fixture's world.
        engine::World caseWorld;
        engine::Time::SetFixedDeltaTime(0.02f);
        LoadMachines(true);
        TouchDown();
        caseWorld.Frame(0.02f);
        Path().AddPoint({0, 0, 0});
        Path().AddPoint({1, 0, 0});
        caseWorld.Frame(0.02f);
        // Confirms that all three machines have left rest; otherwise the checks after the ending
        // could pass without anything having been restored.
        ASSERT_TRUE(Current("PrimarySlowed") && Current("SecondarySlowed") && Current("SlowMotionSlowed"));

        c.end();
        caseWorld.Frame(0.02f);
        // Created one frame after the ending, so a last write made while the machine was still
        // leaving its slowed state is not heard.
        Listener secondary(PhysicalEnvironment::ChangeSecondaryFlow);
        caseWorld.Step(5, 0.02f);

        EXPECT_TRUE(Current("PrimaryRest"));
        EXPECT_TRUE(Current("SecondaryRest"));
        ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 1.0f, 0.02f);
        EXPECT_TRUE(secondary.heard.empty()) << "at rest nothing writes the preview's flow";
        EXPECT_EQ(Current("SlowMotionRest"), c.mainRestored);
        EXPECT_FLOAT_EQ(PhysicalEnvironment::MainFlow().TimeScale, c.mainRestored ? 1.0f : 0.3f);

        // Back at rest, the next touch down slows the world again.
        TouchDown();
        caseWorld.Frame(0.02f);
        ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.1f, 0.002f);
        EXPECT_TRUE(Current("SecondarySlowed"));
    }
}

TEST_F(FlowControlTest, ATouchWhileTheLevelIsStillLoadingSlowsAndRestoresTheWorldAlone) {
    // The last argument keeps the hero out of the scene until Spawn() below, so the first touch
    // finds no path to listen to.
    Load(Hero({0, 0, 0}, 10.0f), false, FlowMachines(), false);
    world.Frame(0.02f);
    Open();

    TouchDown();
    world.Step(3, 0.02f);
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.1f, 0.002f);
    // With no hero there is no path length to play, so the preview stays at a standstill while the
    // primary flow slows as usual.
    ExpectRecord(PhysicalEnvironment::SecodaryFlow(), 0.0f, 0.0f);
    Window().InputRange()->TouchUp.Raise({540, 200, 0});
    world.Frame(0.02f);
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 1.0f, 0.02f);

    Spawn();
    TouchDown();
    world.Frame(0.02f);
    // The path is cleared with the finger still down, so only the hero's path can bring the
    // machine back to rest here.
    Path().Clear();
    world.Frame(0.02f);
    EXPECT_TRUE(Current("PrimaryRest")) << "a touch after the spawn hears the hero's path";
}

// Both states of this machine are left by a hit transition, so if one of them ever fired, the
// machine would leave its rest state within the 30 steps.
TEST_F(FlowControlTest, TheHitSlowMotionStateIsNeverReached) {
    json machine =
        Machine("SlowMotion", "SlowMotionStateMachine", false, "DisableSlowMotionDrawingState",
                {{"_slowMotion", Ref("SlowMotion")}}, "SlowMotionInHitTransition", "SlowMotionInHitState",
                json::object(), "SlowMotionInHitTransition", json::object(), {{{"type", "SlowMotion"}}});
    // The hit transition listens to nothing, so it has no screen to be given.
    machine["children"][0]["children"][0]["components"][0]["fields"].erase("_drawingScreen");
    Load(Hero({0, 0, 0}, 10.0f), false, {machine});
    // A value other than the normal one shows that the rest state really wrote the main flow.
    // Starting from 1, the check at the end would pass even if the machine had never started.
    PhysicalEnvironment::SetMainFlow({0.5f, 0.01f});

    On<StateMachine>("SlowMotion")->EnableStateMachine();
    world.Step(30);

    ExpectRecord(PhysicalEnvironment::MainFlow(), 1.0f, 0.02f);
    EXPECT_TRUE(Current("SlowMotionRest"));
}

}  // namespace
}  // namespace drawing_test
