/*
 * Checks that a caption shows the current level's asset name in capitals with spaces for
 * underscores, by loading a small scene against player data written for each case.
 */
#include "game/ui/level/LevelNameMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "game/level/PlayerDataTestSupport.h"
#include "game/ui/UiTestSupport.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "support/TestAssets.h"

namespace {

TEST(LevelNameMessageTest, ShowsTheCurrentLevelsNameUpperCasedWithSpacesForUnderscores) {
    struct Case {
        std::string asset;
        std::string shown;
    };
    // Each underscore becomes a space of its own, so the double one in the last case leaves two
    // spaces.
    const Case cases[] = {
        {"Level_3", "LEVEL 3"},
        {"Finale", "FINALE"},  // no "_": only upper-cased
        {"boss_level__2", "BOSS LEVEL  2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        testing_support::TestAssets files;
        // The first level is passed, so the second one is current.
        level_test::WritePlayerAssets(files, {{"Hero", true}}, {{"Passed_1", true}, {c.asset}, {"Later_9"}});
        engine::World world;
        std::string error;
        // The caption starts as "LEVEL ?", which no case expects, so a message that never wrote
        // its text would fail. The text is read straight after loading, without stepping a frame.
        ASSERT_TRUE(ui_test::LoadObjects(files, world,
                                         R"([{"id": "caption", "name": "Caption", "components": [
            {"type": "Text", "fields": {"_text": "LEVEL ?"}},
            {"type": "LevelNameMessage", "fields": {
                "_gameData": {"asset": "User/UserGameData"}, "_caption": {"ref": "caption"}}}]}])",
                                         error))
            << error;
        EXPECT_EQ(ui_test::On<engine::Text>("Caption")->GetText(), c.shown);
    }
}

}  // namespace
