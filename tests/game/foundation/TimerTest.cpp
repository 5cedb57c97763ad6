/*
 * Measures both forms of Timer::Start by counting frames until the callback runs. Without a flow
 * the wait follows the engine's time scale and ignores the game's flows; with one, each frame's
 * share is also scaled by the chosen flow. The routines run on a host component in a world made
 * for each case, while the flows are shared state that the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include "game/foundation/Timer.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "support/Recorder.h"

namespace {

using Flow = PhysicalEnvironment::PhysicalFlow;
using Record = Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow;

// Frames of 1/64 s keep the countdown exact, so the end falls on a known frame.
constexpr float kFrame = 1.0f / 64.0f;

testing_support::Recorder* Host() {
    return engine::GameObject::Create("Host")->AddComponent<testing_support::Recorder>();
}

struct TimerTest : ::testing::Test {
    int doneCalls = 0;

    void SetFlows(float primary, float secondary) {
        PhysicalEnvironment::SetPrimaryFlow({primary, 0.02f * primary});
        PhysicalEnvironment::SetSecodaryFlow({secondary, 0.02f * secondary});
    }
    std::function<void()> Done() {
        // Counting the calls, rather than setting a flag, lets the tests notice a second one.
        return [this] { ++doneCalls; };
    }
    // The flows are shared by the whole game; later tests expect them at normal speed.
    void TearDown() override { SetFlows(1.0f, 1.0f); }
};

TEST_F(TimerTest, WaitsGameSecondsOfTheEngineClockWhateverTheGameFlows) {
    // Half a second takes 32 frames of 1/64 s. At engine scale 0.5 a frame counts for 1/128 s,
    // which makes 64, while a game flow of 0 changes nothing.
    const struct {
        float engineScale, flowScale;
        int frames;
    } cases[] = {{1.0f, 1.0f, 32}, {0.5f, 1.0f, 64}, {1.0f, 0.0f, 32}};
    for (const auto& c : cases) {
        engine::World world;
        doneCalls = 0;
        engine::Time::SetTimeScale(c.engineScale);
        SetFlows(c.flowScale, c.flowScale);
        Host()->StartRoutine(Additions::Timer::Start(0.5f, Done()));
        // Stopping one frame short and then stepping once more pins the end to a single frame: an
        // early end fails the first check, a late one the second.
        world.Step(c.frames - 1, kFrame);
        EXPECT_EQ(doneCalls, 0) << c.engineScale << " " << c.flowScale;
        world.Step(1, kFrame);
        EXPECT_EQ(doneCalls, 1) << c.engineScale << " " << c.flowScale;
    }
}

TEST_F(TimerTest, FlowCountdownScalesByItsOwnFlowOnly) {
    // Countdown of 1 started outside a frame: it reaches 0 on the last frame that subtracts and
    // calls done at the next.
    const struct {
        Flow flow;
        float engineScale, primary, secondary;
        int frames;
    } cases[] = {
        {Flow::Main, 1.0f, 0.0f, 0.0f, 65},      {Flow::Main, 0.5f, 1.0f, 1.0f, 129},
        {Flow::Primary, 1.0f, 0.5f, 0.0f, 129},  {Flow::Secondary, 1.0f, 0.0f, 0.5f, 129},
        {Flow::Secondary, 0.5f, 1.0f, 2.0f, 65},
    };
    // Engine scale 0.5 with a secondary flow of 2 takes 1/64 off per frame, so 64 frames use up
    // the countdown and the 65th calls done. A combined scale of 0.5 needs 128 frames plus one,
    // hence 129.
    for (const auto& c : cases) {
        engine::World world;
        doneCalls = 0;
        engine::Time::SetTimeScale(c.engineScale);
        SetFlows(c.primary, c.secondary);
        Host()->StartRoutine(Additions::Timer::Start(1.0f, c.flow, Done()));
        world.Step(c.frames - 1, kFrame);
        EXPECT_EQ(doneCalls, 0) << static_cast<int>(c.flow) << " x" << c.engineScale;
        world.Step(1, kFrame);
        EXPECT_EQ(doneCalls, 1) << static_cast<int>(c.flow) << " x" << c.engineScale;
    }
}

TEST_F(TimerTest, AStoppedSecondaryFlowHoldsTheWaitUntilItRuns) {
    engine::World world;
    SetFlows(1.0f, 0.0f);
    Host()->StartRoutine(Additions::Timer::Start(2.0f, Flow::Secondary, Done()));
    world.Step(600, kFrame);
    EXPECT_EQ(doneCalls, 0);
    SetFlows(1.0f, 1.0f);
    // The 600 frames before this took nothing off, so the full 2 seconds remain: 128 frames bring
    // them to 0 and the 129th calls done.
    world.Step(128, kFrame);
    EXPECT_EQ(doneCalls, 0);
    world.Step(1, kFrame);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(TimerTest, NoTimeLeftCallsDoneInsideTheStartingCall) {
    engine::World world;
    testing_support::Recorder* host = Host();
    SetFlows(0.0f, 0.0f);
    // Zero and negative times both count as finished, so done runs before StartRoutine returns,
    // without a step and even though the flow is stopped.
    for (float time : {0.0f, -1.0f}) {
        doneCalls = 0;
        host->StartRoutine(Additions::Timer::Start(time, Flow::Secondary, Done()));
        EXPECT_EQ(doneCalls, 1) << time;
    }
}

}  // namespace
