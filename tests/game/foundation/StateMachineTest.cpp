/*
 * Builds small machines from scene descriptions and follows them through a log of activations and
 * the list of active states. In the log a name is followed by + on entering and - on leaving, and
 * A0 is the transition at index 0 of state A. A machine has to be started before it checks the
 * transitions of its current state, which it then does on each world step. Manual transitions wait
 * for Fire(), while Idle ones want to fire unasked.
 */
#include <gtest/gtest.h>

#include "game/foundation/MachineScene.h"
#include "game/foundation/StateMachine.h"
#include "platform/scene/Cloner.h"

namespace machine_test {
namespace {

using StateMachineTest = MachineFixture;

TEST_F(StateMachineTest, StartingActivatesTheFirstStateThenItsTransitionsInOrder) {
    Load(MachineScene("StateMachine", false, "A",
                      {{"A", {Manual("B"), Manual("B")}, "machine_test::LoggedState"}, {"B", {}}}));
    // Loading alone starts nothing: the machine is disabled and no state is active until
    // EnableStateMachine is called.
    EXPECT_FALSE(Machine().IsActiveAndEnabled());
    EXPECT_TRUE(ActiveStates().empty());

    Machine().EnableStateMachine();

    EXPECT_TRUE(Machine().IsActiveAndEnabled());
    EXPECT_EQ(Log(), (Strings{"A+", "A0+", "A1+"}));
}

TEST_F(StateMachineTest, SwitchLeavesTransitionsThenStateAndEntersStateThenTransitions) {
    struct Case {
        const char* name;
        const char* target;
        Strings log;
    };
    const Case cases[] = {
        {"to another state", "B", {"A0-", "A1-", "A-", "B+", "B0+", "B1+"}},
        {"to its own state", "A", {"A0-", "A1-", "A-", "A+", "A0+", "A1+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads its scene into a world of its own and steps that one instead of the
        // fixture's, so no machine carries over from the case before.
        engine::World caseWorld;
        Load(MachineScene("StateMachine", false, "A",
                          {{"A", {Manual(c.target), Manual("B")}, "machine_test::LoggedState"},
                           {"B", {Manual("A"), Manual("A")}, "machine_test::LoggedState"}}));
        Machine().EnableStateMachine();
        caseWorld.Step();
        // The entries written while starting are dropped, so that the log compared below holds
        // just the switch.
        Log().clear();

        TransitionOf<LoggedTransition>("A0").Fire();
        caseWorld.Step();

        EXPECT_EQ(Log(), c.log);
        EXPECT_EQ(ActiveStates(), Strings{c.target});
        // Only the self-switch activates A0 again. If its earlier Fire() survived that, the
        // machine would leave and re-enter A at the next check too.
        if (std::string(c.target) == "A") {
            EXPECT_FALSE(TransitionOf("A0").Need()) << "re-entering starts it afresh";
        }
    }
}

TEST_F(StateMachineTest, ScanGoesOnAtTheNextIndexOverTheNewStatesList) {
    // A leaves at the first check through its index 0; what B's list looks like decides whether B
    // is left in that same check.
    struct Case {
        const char* name;
        std::vector<TransitionSpec> b;
        Strings afterFirstCheck;
        Strings afterSecondCheck;
    };
    // In the second row, A0 fires at index 0 and B becomes current. The scan goes on at index 1,
    // now in B's list, finds Idle("C") and switches again, all in one check. In the first row B
    // has nothing at index 1, so its index 0 has to wait for the second check. The third row shows
    // that index 0 is passed over even when it wants to fire.
    const Case cases[] = {
        {"idle at index 0 waits for the next check", {Idle("C")}, {"B"}, {"C"}},
        {"idle at index 1 fires in the same check", {Manual("D"), Idle("C")}, {"C"}, {"C"}},
        {"index 0 is skipped although it wants to fire", {Idle("D"), Idle("C")}, {"C"}, {"C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World caseWorld;
        Load(
            MachineScene("StateMachine", false, "A", {{"A", {Idle("B")}}, {"B", c.b}, {"C", {}}, {"D", {}}}));
        Machine().EnableStateMachine();

        caseWorld.Step();
        EXPECT_EQ(ActiveStates(), c.afterFirstCheck);
        caseWorld.Step();
        EXPECT_EQ(ActiveStates(), c.afterSecondCheck);
    }
}

TEST_F(StateMachineTest, LowerIndexWinsAndALeftTransitionIsNeverLookedAtAgain) {
    Load(MachineScene("StateMachine", false, "A",
                      {{"A", {Manual("B"), Manual("C")}}, {"B", {Manual("D")}}, {"C", {}}, {"D", {}}}));
    Machine().EnableStateMachine();
    TransitionOf<LoggedTransition>("A0").Fire();
    // Both transitions want to fire before the first check. A0 is met first and leads to B; the
    // scan then continues at index 1, where B's list has no entry, so A1 is not asked.
    TransitionOf<LoggedTransition>("A1").Fire();

    world.Step(3);

    EXPECT_EQ(ActiveStates(), Strings{"B"});
    EXPECT_TRUE(TransitionOf("A1").Need()) << "its wish stays, but it is no longer in the current list";
}

TEST_F(StateMachineTest, StoppedMachineIgnoresTransitionsThatStillWantToFire) {
    Load(MachineScene("StateMachine", false, "A",
                      {{"A", {Manual("B")}, "machine_test::LoggedState"}, {"B", {}}}));
    Machine().EnableStateMachine();
    world.Step();
    Log().clear();

    Machine().DisableStateMachine();
    // Stopping leaves the current state in the same order as a switch does, transitions before the
    // state, but enters nothing afterwards.
    EXPECT_EQ(Log(), (Strings{"A0-", "A-"}));
    EXPECT_FALSE(Machine().IsActiveAndEnabled());

    TransitionOf<LoggedTransition>("A0").Fire();
    world.Step(2);
    // The check is also called directly, to show that a stopped machine ignores it there and not
    // just during world steps.
    Machine().CheckTransitions();
    EXPECT_TRUE(ActiveStates().empty());
}

TEST_F(StateMachineTest, StateThatStopsItsMachineWhenEnteredStaysCurrent) {
    Load(MachineScene(
        "StateMachine", false, "A",
        {{"A", {Idle("D")}}, {"D", {Manual("A"), Idle("C")}, "machine_test::StoppingState"}, {"C", {}}}));
    Machine().EnableStateMachine();

    // A0 fires at index 0 and D stops the machine while being entered. The running scan still
    // reaches index 1 of D's list, Idle("C"), and switches once more, so C ends up active on a
    // disabled machine.
    world.Step();

    EXPECT_FALSE(Machine().IsActiveAndEnabled());
    EXPECT_EQ(ActiveStates(), Strings{"C"}) << "the rest of that check still runs over the new state's list";

    // This time D has nothing at index 1, so the check ends with D current. D0 is fired after
    // that, and since the machine is stopped no later check picks it up.
    Load(MachineScene("StateMachine", false, "A",
                      {{"A", {Idle("D")}}, {"D", {Manual("A")}, "machine_test::StoppingState"}}));
    Machine().EnableStateMachine();
    world.Step();
    TransitionOf<LoggedTransition>("D0").Fire();
    world.Step(2);
    EXPECT_FALSE(Machine().IsActiveAndEnabled());
    EXPECT_EQ(ActiveStates(), Strings{"D"}) << "a stopped machine tests nothing more";
}

TEST_F(StateMachineTest, DestroyedCurrentStateLeavesTheMachineIdle) {
    Load(MachineScene("StateMachine", false, "A", {{"A", {Manual("B")}}, {"B", {}}}));
    Machine().EnableStateMachine();
    engine::Destroy(&Child(*root, "A"));

    // With its current state gone the machine has no transitions to follow: it has to get through
    // these steps, stay enabled, and still accept being stopped afterwards.
    world.Step(3);
    EXPECT_TRUE(ActiveStates().empty());
    EXPECT_TRUE(Machine().IsActiveAndEnabled());

    Machine().DisableStateMachine();
    EXPECT_FALSE(Machine().IsActiveAndEnabled());
}

TEST_F(StateMachineTest, CopyCarriesOnInTheSourcesStateWithItsOwnParts) {
    Load(MachineScene("StateMachine", false, "A",
                      {{"A", {Manual("B")}}, {"B", {{"machine_test::KeepingTransition", "C"}}}, {"C", {}}}));
    Machine().EnableStateMachine();
    TransitionOf<LoggedTransition>("A0").Fire();
    world.Step();
    ASSERT_EQ(ActiveStates(), Strings{"B"});
    // The source's wish to fire is still pending when the copy is made. The next step therefore
    // moves the source to C and leaves the copy in B, which shows that the two do not share a
    // transition.
    TransitionOf<KeepingTransition>("B0").Fire();

    engine::GameObject* copy = engine::Instantiate(*root);

    EXPECT_TRUE(Machine(copy).IsActiveAndEnabled());
    EXPECT_EQ(ActiveStates(copy), Strings{"B"});
    EXPECT_TRUE(Active("B0", copy));
    EXPECT_FALSE(TransitionOf("B0", copy).Need()) << "a wish to fire is not copied";

    world.Step();
    EXPECT_EQ(ActiveStates(), Strings{"C"});
    EXPECT_EQ(ActiveStates(copy), Strings{"B"});

    TransitionOf<KeepingTransition>("B0", copy).Fire();
    world.Step();
    EXPECT_EQ(ActiveStates(copy), Strings{"C"}) << "the copy moves to its own target state";
    EXPECT_TRUE(Active("C")) << "the source is untouched";
    EXPECT_FALSE(Active("B"));
}

TEST_F(StateMachineTest, OnlyTheSelfStartingMachinesStartOnTheirFirstFrame) {
    struct Case {
        const char* type;
        bool startsItself;
    };
    const Case cases[] = {
        {"CameraStateMachine", true},        {"PrimaryFlowStateMachine", true},
        {"SecondaryFlowStateMachine", true}, {"ScreenStateMachine", true},
        {"CharacterStateMachine", false},    {"NPCStateMachine", false},
        {"SlowMotionStateMachine", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::World caseWorld;
        // The scene is loaded with true here, where the other tests pass false, so whether a state
        // becomes active on the first frame depends on the machine's type.
        Load(MachineScene(c.type, true, "A", {{"A", {}}}));
        EXPECT_TRUE(ActiveStates().empty()) << "nothing starts before the first frame";
        caseWorld.Step();
        EXPECT_EQ(ActiveStates().size(), c.startsItself ? 1u : 0u);
    }
}

}  // namespace
}  // namespace machine_test
