/*
 * Checks that a play session can start in a chosen level and leave the player's progress as it
 * was, apart from a level completed in that run. The session starts the level, the user's game
 * data hands it back as the last level, and finishing the session settles the passed flags, which
 * are read before and after. A second test asks for a report when no level was started.
 */
#include "game/autoplay/PlaySession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/Level.h"
#include "game/level/PlayerDataTestSupport.h"
#include "game/level/UserGameData.h"
#include "game/level/UserProgress.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"

namespace {

std::vector<bool> Passed() {
    std::vector<bool> flags;
    for (const auto& level : engine::Assets::Load<UserProgress>("User/UserProgress")->Levels())
        flags.push_back(level->Passed());
    return flags;
}

struct ChoiceCase {
    const char* level;
    bool won;                     // the run completes the chosen level, as the win screen's button does
    std::vector<bool> afterward;  // the flags the shutdown then saves
};

TEST(PlaySessionTest, StartsInTheChosenLevelAndGivesBackThePlayersOwnProgress) {
    testing_support::TestAssets files;
    level_test::WritePlayerAssets(files, {{"Hero", true}},
                                  {{"L1", true}, {"L2", false}, {"L3", true}, {"L4", false}});
    const std::vector<bool> own{true, false, true, false};
    const ChoiceCase cases[] = {
        {"L3", false, own},  // already passed: played again, still passed
        {"L3", true, own},
        {"L1", false, own},
        {"L2", true, {true, true, true, false}},  // completing it is the one change kept
        {"L4", true, {true, false, true, true}},
        {"L4", false, own},
    };
    for (const ChoiceCase& c : cases) {
        // Each case gets a new world and session. The L2 win ends with L2 passed, yet the L4 case
        // after it must find the player's own flags again, which the assert below checks before a
        // level is started.
        engine::World world;
        PlaySession session;
        EXPECT_EQ(session.LevelNames(), (std::vector<std::string>{"L1", "L2", "L3", "L4"}));
        ASSERT_EQ(Passed(), own);

        session.StartInLevel(c.level);
        Level* current = engine::Assets::Load<UserGameData>("User/UserGameData")->GetLastLevel();
        EXPECT_EQ(current->Name(), c.level);
        if (c.won) current->SetPassed(true);
        session.Finish();
        EXPECT_EQ(Passed(), c.afterward) << c.level << (c.won ? " won" : " not won");
    }
}

TEST(PlaySessionTest, ReportsNothingBeforeALevelIsLoaded) {
    engine::World world;
    PlaySession session;
    // Asked for without StartInLevel, the report must still be readable: an empty name, outcome
    // None and no hero or ink.
    const engine::SessionReport report = session.Report();
    EXPECT_EQ(report.level, "");
    EXPECT_EQ(report.outcome, engine::SessionReport::Outcome::None);
    EXPECT_FALSE(report.hero);
    EXPECT_FALSE(report.ink);
}

}  // namespace
