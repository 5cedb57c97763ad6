/*
 * Checks that Pause::Enable stops the primary and secondary flows and sets the game state to
 * Pause, and that Pause::Disable brings both flows and the Play state back. The main flow is left
 * running throughout. Listeners on the change events record the announced values and the game
 * state at that moment.
 */
#include <gtest/gtest.h>

#include "game/flows/FlowFixture.h"
#include "game/foundation/Pause.h"

namespace flow_test {
namespace {

struct PauseTest : FlowFixture {
    void SetUp() override {
        FlowFixture::SetUp();
        PhysicalEnvironment::SetPrimaryFlow({0.2f, 0.004f});
        PhysicalEnvironment::SetSecodaryFlow({1.0f, 0.02f});
        // The step of 0 given here is not kept: the main flow reads back 0.5 x 0.02 = 0.01.
        PhysicalEnvironment::SetMainFlow({0.5f, 0.0f});
    }
};

TEST_F(PauseTest, PauseFreezesBothWorldFlowsAndResumeGivesThemBack) {
    // Subscribed after SetUp has written the flows, so only the changes made by pausing and
    // resuming are heard.
    Listener primary(PhysicalEnvironment::ChangePrimaryFlow),
        secondary(PhysicalEnvironment::ChangeSecondaryFlow), main(PhysicalEnvironment::ChangeMainFlow);

    Pause::Enable();

    EXPECT_EQ(Game::State(), Game::GameState::Pause);
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.0f, 0.0f);
    ExpectRecord(PhysicalEnvironment::SecodaryFlow(), 0.0f, 0.0f);
    ExpectRecord(PhysicalEnvironment::MainFlow(), 0.5f, 0.01f);

    Pause::Disable();

    EXPECT_EQ(Game::State(), Game::GameState::Play);
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.2f, 0.004f);
    ExpectRecord(PhysicalEnvironment::SecodaryFlow(), 1.0f, 0.02f);
    EXPECT_TRUE(main.heard.empty());
    ASSERT_EQ(primary.heard.size(), 2u);
    ASSERT_EQ(secondary.heard.size(), 2u);
    ExpectRecord(primary.heard[0], 0.0f, 0.0f);
    ExpectRecord(primary.heard[1], 0.2f, 0.004f);
    ExpectRecord(secondary.heard[0], 0.0f, 0.0f);
    ExpectRecord(secondary.heard[1], 1.0f, 0.02f);
    // Shadow objects tell a pause from a player's slow-down by the state during these events.
    const std::vector<Game::GameState> paused(2, Game::GameState::Pause);
    // Both events fall inside the pause, so Enable must set the state before it writes the flows,
    // and Disable must write the flows before it returns to Play.
    EXPECT_EQ(primary.stateInside, paused);
    EXPECT_EQ(secondary.stateInside, paused);
}

TEST_F(PauseTest, RepeatedPauseOrResumeKeepsTheFlowsOfThePlayingGame) {
    struct Case {
        const char* name;
        void (*calls)();
    };
    const Case cases[] = {
        {"paused twice",
         [] {
             Pause::Enable();
             // The flows are already 0 here. If this call saved them again, Disable would bring
             // back 0 instead of 0.2 and 1.0.
             Pause::Enable();
             Pause::Disable();
         }},
        {"resumed twice",
         [] {
             Pause::Enable();
             Pause::Disable();
             Pause::Disable();
         }},
        {"resumed without a pause", [] { Pause::Disable(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicalEnvironment::SetPrimaryFlow({0.2f, 0.004f});
        PhysicalEnvironment::SetSecodaryFlow({1.0f, 0.02f});

        c.calls();

        EXPECT_EQ(Game::State(), Game::GameState::Play);
        ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 0.2f, 0.004f);
        ExpectRecord(PhysicalEnvironment::SecodaryFlow(), 1.0f, 0.02f);
    }
}

}  // namespace
}  // namespace flow_test
