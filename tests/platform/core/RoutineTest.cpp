/*
 * Checks when coroutine routines start, resume and stop as the world is stepped. Runner's routines
 * append to its steps list whenever they get control, so the list shows how far each one came. A
 * test starts one through StartRoutine, moves the world on with Step, and then reads the list or
 * the number of routines the world still holds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"

using namespace engine;

namespace {

/// Writes down the steps its routines reach.
class Runner : public Component {
    INK_OBJECT(Runner, Component)

public:
    std::vector<std::string> steps;

    // Frames(2) records "frame0" at the start, "frame1" after one step and "done" after the
    // second, because the code behind a wait runs only on the next resume.
    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back("frame" + std::to_string(i));
            co_await NextFrame{};
        }
        steps.push_back("done");
    }
    Routine Wait(float seconds) {
        steps.push_back("start");
        co_await Seconds{seconds};
        steps.push_back("waited@" + std::to_string(Time::FrameCount()));
    }
    // Has no end of its own; it records one entry for each physics step that resumes it.
    Routine Physics() {
        while (true) {
            co_await NextFixedStep{};
            steps.push_back(Time::InFixedStep() ? "fixed" : "not-fixed");
        }
    }
    Routine StopSelf() {
        steps.push_back("before");
        co_await NextFrame{};
        // The handle is stored only once StartRoutine has returned, and that call already runs the
        // first step. The wait above is therefore needed before self can be used.
        StopRoutine(self);  // stops while running: it ends at its next wait
        co_await NextFrame{};
        steps.push_back("after");
    }
    RoutineHandle self;
};

}  // namespace

INK_REGISTER(Runner)

namespace {

// Members are built in the order they are declared: the world first, then the object, then the
// component added to it. Reordering them would break the set-up.
struct RoutineTest : ::testing::Test {
    World world;
    GameObject* go = GameObject::Create("R");
    Runner* r = go->AddComponent<Runner>();
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    r->StartRoutine(r->Frames(2));
    EXPECT_EQ(r->steps, (std::vector<std::string>{"frame0"}));
    world.Step();
    EXPECT_EQ(r->steps.back(), "frame1");
    world.Step();
    EXPECT_EQ(r->steps.back(), "done");
    // A routine that has run to its end is also dropped from the world's list.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, SecondsCountGameTimeScaledByTheTimeScale) {
    Time::SetTimeScale(0.5f);
    r->StartRoutine(r->Wait(0.5f));  // one second of real time at half speed = 60 frames
    // At half speed a frame of 1/60 s adds 1/120 s of game time, so 59 frames fall just short of
    // 0.5 s and the 60th reaches it.
    world.Step(59);
    EXPECT_EQ(r->steps.size(), 1u);
    world.Step(1);
    EXPECT_EQ(r->steps.back(), "waited@60");
}

TEST_F(RoutineTest, FixedStepRoutinesResumeInsideThePhysicsStep) {
    r->StartRoutine(r->Physics());
    // Each frame of 0.02 s holds exactly one physics step, hence three entries for three frames.
    world.Step(3, 0.02f);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"fixed", "fixed", "fixed"}));
}

TEST_F(RoutineTest, StoppingRules) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can't capture anything and get all they need as
        // arguments.
        void (*act)(GameObject&, Runner&, RoutineHandle);
        bool keepsRunning;
    };
    const Case cases[] = {
        {"disabling the component", [](GameObject&, Runner& c, RoutineHandle) { c.SetEnabled(false); }, true},
        {"deactivating the object", [](GameObject& g, Runner&, RoutineHandle) { g.SetActive(false); }, false},
        {"deactivating and reactivating", [](GameObject& g, Runner&, RoutineHandle) {
             g.SetActive(false);
             g.SetActive(true);
         }, false},
        {"stopping by handle", [](GameObject&, Runner& c, RoutineHandle h) { c.StopRoutine(h); }, false},
    };
    for (const Case& c : cases) {
        // Each case gets a new world, so what one case switches off can't affect the next.
        World w;
        GameObject* g = GameObject::Create("R");
        Runner* runner = g->AddComponent<Runner>();
        RoutineHandle h = runner->StartRoutine(runner->Frames(100));
        c.act(*g, *runner, h);
        w.Step(3);
        // "frame0" is already there from the starting call, so more than one entry means that the
        // routine was resumed after the act.
        EXPECT_EQ(runner->steps.size() > 1, c.keepsRunning) << c.name;
    }
}

TEST_F(RoutineTest, ParentDeactivationStopsChildRoutines) {
    GameObject* child = GameObject::Create("C", &go->GetTransform());
    Runner* c = child->AddComponent<Runner>();
    c->StartRoutine(c->Frames(100));
    go->SetActive(false);
    // Switching the parent back on before the next step doesn't revive the routine; it was ended
    // at the deactivation, not paused.
    go->SetActive(true);
    world.Step(2);
    EXPECT_EQ(c->steps.size(), 1u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    r->self = r->StartRoutine(r->StopSelf());
    world.Step(3);
    // The first step resumes the routine, which stops itself but goes on to its next wait; there
    // it ends, so "after" is never recorded.
    EXPECT_EQ(r->steps, (std::vector<std::string>{"before"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    r->StartRoutine(r->Frames(100));
    Destroy(go);
    // One step is enough, because the destruction takes effect at the end of that frame.
    world.Step();
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
