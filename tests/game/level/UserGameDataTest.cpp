/*
 * Checks which level and hero UserGameData picks from the flags in UserProgress, then checks the
 * game's own progress data. The first two tests write small asset sets, set the flags in memory
 * and compare the returned pointer with the list entry at an expected index. That works because
 * both assets refer to the same shared level and hero objects. The last test writes no assets and
 * loads the shipped ones. No player file is read or saved here.
 */
#include "game/level/UserGameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/PlayerDataTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "support/TestAssets.h"

namespace {

using level_test::Entry;

// Gives a short label for a failed case, so {true, false, true} reads as "TFT".
std::string Flags(const std::vector<bool>& flags) {
    std::string text;
    for (bool flag : flags) text += flag ? 'T' : 'F';
    return text;
}

TEST(UserGameDataTest, LastLevelIsTheFirstNotPassedOrElseTheLast) {
    struct Case {
        std::vector<bool> passed;
        size_t expected;
    };
    // With {true, true, false, false} the first false is at index 2, so the third level is
    // expected. When all four are passed there is none, and the last index, 3, is used.
    const Case cases[] = {
        {{true, true, false, false}, 2},
        {{true, false, true, true}, 1},  // the first gap wins, not the highest progress
        {{false, false, false, false}, 0},
        {{true, true, true, true}, 3},
    };
    testing_support::TestAssets files;
    // Four levels to match the four flags in each case; a longer flag list would index past the
    // end.
    level_test::WritePlayerAssets(files, {{"Hero", true}}, {{"L1"}, {"L2"}, {"L3"}, {"L4"}});
    engine::World world;
    auto* data = engine::Assets::Load<UserGameData>("User/UserGameData");
    auto* progress = engine::Assets::Load<UserProgress>("User/UserProgress");
    ASSERT_TRUE(data && progress);
    for (const Case& c : cases) {
        for (size_t i = 0; i < c.passed.size(); ++i) progress->Levels()[i]->SetPassed(c.passed[i]);
        // Compares addresses, so an equal copy of the level would not do.
        EXPECT_EQ(data->GetLastLevel(), progress->Levels()[c.expected].Get()) << Flags(c.passed);
    }
}

TEST(UserGameDataTest, HeroInUseIsTheFirstMarkedOrElseTheLast) {
    struct Case {
        std::vector<bool> isUse;
        size_t expected;
    };
    // In the last case no hero is marked, so the choice falls to index 2, the end of the list.
    const Case cases[] = {
        {{false, true, true}, 1},  // two marked: the earlier one
        {{true, false, true}, 0},
        {{false, false, false}, 2},
    };
    testing_support::TestAssets files;
    level_test::WritePlayerAssets(files, {{"A"}, {"B"}, {"C"}}, {{"L1"}});
    engine::World world;
    auto* data = engine::Assets::Load<UserGameData>("User/UserGameData");
    auto* progress = engine::Assets::Load<UserProgress>("User/UserProgress");
    ASSERT_TRUE(data && progress);
    for (const Case& c : cases) {
        // Every flag is written again for each case, so no mark is left over from the one before.
        for (size_t i = 0; i < c.isUse.size(); ++i) progress->Characters()[i]->SetIsUse(c.isUse[i]);
        EXPECT_EQ(data->GetUseCharacter(), progress->Characters()[c.expected].Get()) << Flags(c.isUse);
    }
}

// The game's own data: the level list the generator walks and the heroes it can spawn.
TEST(UserGameDataTest, ShippedProgressListsElevenLevelsInOrderAndAPlayableHero) {
    engine::World world;
    auto* data = engine::Assets::Load<UserGameData>("User/UserGameData");
    auto* progress = engine::Assets::Load<UserProgress>("User/UserProgress");
    ASSERT_TRUE(data && progress);
    ASSERT_EQ(progress->Levels().size(), 11u);
    // Starting from zero makes the check below demand a positive ink amount for the first level
    // and a strictly larger one for each level after it.
    float previousInk = 0.0f;
    for (size_t i = 0; i < progress->Levels().size(); ++i) {
        const Level* level = progress->Levels()[i].Get();
        // Names count from 1 while the list counts from 0, so index 0 must be Level_1 and index 10
        // Level_11.
        const std::string name = "Level_" + std::to_string(i + 1);
        // Stops the test here on a missing entry, because the checks that follow use the pointer.
        ASSERT_NE(level, nullptr) << name;
        EXPECT_EQ(level->Name(), name);
        EXPECT_FALSE(level->Passed()) << name;
        ASSERT_NE(level->LevelPrefab(), nullptr) << name;
        // The template's name is the name of the scene the generator loads for this level.
        EXPECT_EQ(level->LevelPrefab()->GetGameObject().Name(), name);
        EXPECT_GT(level->Ink(), previousInk) << name;
        previousInk = level->Ink();
    }
    // The loop below would pass without checking anything if the list were empty.
    ASSERT_FALSE(progress->Characters().empty());
    for (const auto& character : progress->Characters()) {
        ASSERT_TRUE(character);
        EXPECT_NE(character->CharacterPrefab(), nullptr) << character->Name();
    }
    // No shipped level is marked as passed, so the first gap is the front of the list.
    EXPECT_EQ(data->GetLastLevel(), progress->Levels().front().Get());
    EXPECT_NE(data->GetUseCharacter(), nullptr);
    // The pointer is compared, not the contents: a second load must return the very object that
    // the first one gave, or flags changed through one would not show in the other.
    EXPECT_EQ(engine::Assets::Load<UserProgress>("User/UserProgress"), progress)
        << "one shared object per path";
}

}  // namespace
