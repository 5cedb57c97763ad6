/*
 * Exercises a state that holds back its own transitions until a wait is over. In the scene, W can
 * be left through Ww0 during the wait and through W0 after it, and a humanoid's flow sets the
 * pace. Phase() reads which of the two is live, and the tests step a known number of frames to
 * find the moment of the switch. The flows are shared state, so the fixture sets them to normal
 * speed before and after each test.
 */
#include <gtest/gtest.h>

#include "game/foundation/MachineScene.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/scene/Cloner.h"

namespace machine_test {
namespace {

using Flow = PhysicalEnvironment::PhysicalFlow;
// A power of two keeps every step of the wait exact, so frame counts are exact too.
constexpr float kFrame = 1.0f / 64.0f;

/// W waits; its in-waiting transition Ww0 leads to Y, its own transition W0 to X.
std::string WaitingScene(float waitingTime, Flow humanoidFlow, const std::string& ownTarget = "X") {
    StateSpec w{"W", {Manual(ownTarget)}, "WaitingState", {Manual("Y")}};
    // Both fields are links by id: the length of the wait comes from the WaitingParameters
    // component added to W itself, its pace from the humanoid object described below.
    w.fields = {{"_parameters", {{"ref", "W"}}}, {"_humanoid", {{"ref", "humanoid"}}}};
    w.extraComponents =
        nlohmann::json::array({{{"type", "WaitingParameters"}, {"fields", {{"_waitingTime", waitingTime}}}}});
    const nlohmann::json humanoid = {{"id", "humanoid"},
                                     {"name", "Humanoid"},
                                     {"components",
                                      {{{"type", "machine_test::TestHumanoid"},
                                        {"fields", {{"_flow", static_cast<int>(humanoidFlow)}}}}}}};
    return MachineScene("StateMachine", false, "W", {w, {"X", {}}, {"Y", {}}},
                        nlohmann::json::array({humanoid}));
}

struct WaitingStateTest : MachineFixture {
    void SetUp() override {
        MachineFixture::SetUp();
        SetFlows(1.0f, 1.0f);
    }
    void TearDown() override { SetFlows(1.0f, 1.0f); }

    static void SetFlows(float primary, float secondary) {
        PhysicalEnvironment::SetPrimaryFlow(
            {primary, primary * PhysicalEnvironment::DefaultValueFixedDeltaTime});
        PhysicalEnvironment::SetSecodaryFlow(
            {secondary, secondary * PhysicalEnvironment::DefaultValueFixedDeltaTime});
    }

    /// "waiting": only the in-waiting transition is live; "waited": only the state's own one.
    std::string Phase(engine::GameObject* of = nullptr) const {
        const bool waiting = Active("Ww0", of), waited = Active("W0", of);
        // A moment with both transitions live, or with neither, gets a text of its own that
        // matches no expected phase, so an overlap or a gap fails the test.
        return waiting && !waited ? "waiting" : waited && !waiting ? "waited" : "neither or both";
    }
};

TEST_F(WaitingStateTest, WaitLastsTheWaitingTimeInTheHumanoidsFlow) {
    struct Case {
        const char* name;
        float waitingTime;
        Flow flow;
        float primary;
        float secondary;
        int frames;  // frames after entering until the state's own transitions are live
    };
    // Two seconds at 64 frames a second are 128 frames, and 256 when the humanoid's flow runs at
    // half speed. A wait of 0.1 s is 6.4 frames, so it ends on the 7th.
    const Case cases[] = {
        {"no wait", 0.0f, Flow::Primary, 1.0f, 1.0f, 0},
        {"a negative wait is none", -1.0f, Flow::Primary, 1.0f, 1.0f, 0},
        {"normal speed", 2.0f, Flow::Primary, 1.0f, 1.0f, 128},
        {"half-speed flow takes twice the game time", 2.0f, Flow::Primary, 0.5f, 1.0f, 256},
        {"the humanoid's own flow counts", 2.0f, Flow::Secondary, 1.0f, 0.5f, 256},
        {"rounded up to whole frames", 0.1f, Flow::Primary, 1.0f, 1.0f, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        SetFlows(c.primary, c.secondary);
        Load(WaitingScene(c.waitingTime, c.flow));
        caseWorld.Step(1, kFrame);

        Machine().EnableStateMachine();

        if (c.frames == 0) {
            EXPECT_EQ(Phase(), "waited") << "switched inside the state's own activation";
            continue;
        }
        EXPECT_EQ(Phase(), "waiting");
        caseWorld.Step(c.frames - 1, kFrame);
        EXPECT_EQ(Phase(), "waiting");
        // Together with the check one frame earlier, this fixes the switch to exactly the expected
        // frame.
        caseWorld.Step(1, kFrame);
        EXPECT_EQ(Phase(), "waited");
        EXPECT_EQ(ActiveStates(), Strings{"W"});
    }
}

TEST_F(WaitingStateTest, StoppedFlowHoldsTheWaitUntilItRunsAgain) {
    Load(WaitingScene(2.0f, Flow::Primary));
    SetFlows(0.0f, 1.0f);
    Machine().EnableStateMachine();

    world.Step(600, kFrame);
    EXPECT_EQ(Phase(), "waiting");

    SetFlows(1.0f, 1.0f);
    // The stopped frames have used up nothing. The 2 second wait must still be on after 127
    // running frames and over by the 129th, so the test leaves a frame of play around the nominal
    // 128.
    world.Step(127, kFrame);
    EXPECT_EQ(Phase(), "waiting");
    world.Step(2, kFrame);
    EXPECT_EQ(Phase(), "waited");
}

TEST_F(WaitingStateTest, LeavingDuringTheWaitEndsIt) {
    Load(WaitingScene(1.0f, Flow::Primary));
    Machine().EnableStateMachine();
    world.Step(10, kFrame);

    // Ww0 fires after 10 of the wait's 64 frames. The 128 frames stepped after the switch go well
    // past the point where the wait would have ended.
    TransitionOf<LoggedTransition>("Ww0").Fire();
    world.Step(1, kFrame);
    EXPECT_EQ(ActiveStates(), Strings{"Y"});

    world.Step(128, kFrame);
    EXPECT_FALSE(Active("Ww0"));
    EXPECT_FALSE(Active("W0")) << "the stopped wait must not switch on the left state's transitions";
}

TEST_F(WaitingStateTest, ReenteringStartsTheWaitAgain) {
    // With W as its own target, W0 leads back into the same state, so firing it after the wait
    // leaves W and enters it again.
    Load(WaitingScene(0.5f, Flow::Primary, "W"));
    world.Step(1, kFrame);
    Machine().EnableStateMachine();
    world.Step(32, kFrame);
    ASSERT_EQ(Phase(), "waited");

    TransitionOf<LoggedTransition>("W0").Fire();
    // The frame that re-enters W does not count towards the new wait: 31 more frames leave it
    // waiting, and the 32nd completes the half second.
    world.Step(1, kFrame);
    EXPECT_EQ(Phase(), "waiting");
    world.Step(31, kFrame);
    EXPECT_EQ(Phase(), "waiting");
    world.Step(1, kFrame);
    EXPECT_EQ(Phase(), "waited");
}

TEST_F(WaitingStateTest, CopyWaitsAgainAndThenTakesTheStatesOwnTransitions) {
    struct Case {
        const char* name;
        int framesBeforeCopy;
    };
    // The wait lasts 32 frames, so the first copy is taken in the middle of it and the second
    // after its end. Either way the copy begins a full wait of its own, whatever the source had
    // already served.
    const Case cases[] = {{"copied during the wait", 10}, {"copied after the wait", 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load(WaitingScene(0.5f, Flow::Primary));
        Machine().EnableStateMachine();
        caseWorld.Step(c.framesBeforeCopy, kFrame);

        engine::GameObject* copy = engine::Instantiate(*root);

        EXPECT_EQ(Phase(copy), "waiting");
        caseWorld.Step(31, kFrame);
        EXPECT_EQ(Phase(copy), "waiting");
        caseWorld.Step(1, kFrame);
        EXPECT_EQ(Phase(copy), "waited");
        EXPECT_EQ(ActiveStates(copy), Strings{"W"});
        EXPECT_EQ(ActiveStates(), Strings{"W"});
        // The source goes on undisturbed by the copying: even in the first case it has had 10 + 32
        // = 42 frames by now, more than its 32.
        EXPECT_EQ(Phase(), "waited");
    }
}

}  // namespace
}  // namespace machine_test
