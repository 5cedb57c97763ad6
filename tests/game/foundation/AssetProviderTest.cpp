#include <gtest/gtest.h>

#include "game/foundation/AssetProvider.h"
#include "game/level/UserGameData.h"
#include "game/level/UserProgress.h"
#include "platform/core/World.h"
#include "support/TestAssets.h"

namespace {

TEST(AssetProviderTest, EveryProviderHandsOutTheSameSharedAssets) {
    testing_support::TestAssets files;
    files.Write("resources/Levels/Level_1.json", R"({"type": "Level", "fields": {"_ink": 10}})");
    files.Write("resources/Characters/Hero.json", R"({"type": "Character", "fields": {}})");
    files.Write("resources/User/UserProgress.json", R"({"type": "UserProgress", "fields": {
        "_character": [{"asset": "Characters/Hero"}], "_levels": [{"asset": "Levels/Level_1"}]}})");
    files.Write("resources/User/UserGameData.json",
                R"({"type": "UserGameData", "fields": {"_progress": {"asset": "User/UserProgress"}}})");
    engine::World world;

    const AssetProvider one, other;
    UserGameData* data = one.UserGameData();
    UserProgress* progress = one.UserProgress();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(other.UserGameData(), data);
    EXPECT_EQ(other.UserProgress(), progress);
    EXPECT_EQ(data->GetLastLevel(), progress->Levels().front().Get());  // the data answers for this progress
}

}  // namespace
