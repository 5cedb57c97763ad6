/*
 * Checks that separate AssetProvider objects hand out the same assets, by comparing addresses
 * between two of them. The first test does so on a small set of user data written for it, the
 * second on the project's own settings and materials, whose blending it checks as well.
 */
#include <gtest/gtest.h>

#include "game/foundation/AssetProvider.h"
#include "game/level/UserGameData.h"
#include "game/level/UserProgress.h"
#include "platform/core/World.h"
#include "platform/render/Material.h"
#include "platform/render/RenderPipelineAsset.h"
#include "support/TestAssets.h"

namespace {

TEST(AssetProviderTest, EveryProviderHandsOutTheSameSharedAssets) {
    testing_support::TestAssets files;
    // The files refer to each other by path: the game data names the progress, which names the
    // hero and the only level.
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
    // With a single level in the progress, the last level can only be that one.
    EXPECT_EQ(data->GetLastLevel(), progress->Levels().front().Get());  // the data answers for this progress
}

TEST(AssetProviderTest, TheProjectHoldsTheSettingsAndCommonMaterialsAtTheirPaths) {
    engine::World world;  // the project's own assets folder
    const AssetProvider one, other;

    ASSERT_NE(one.RenderPipeline(), nullptr);
    EXPECT_EQ(other.RenderPipeline(), one.RenderPipeline());
    ASSERT_NE(one.MaterialAfterDeath(), nullptr);
    EXPECT_EQ(other.MaterialAfterDeath(), one.MaterialAfterDeath());
    ASSERT_NE(one.MaterialCommonOpaque(), nullptr);
    ASSERT_NE(one.MaterialCommonTransparent(), nullptr);
    // The preview draws its copies solid over a see-through real world.
    EXPECT_EQ(one.MaterialCommonOpaque()->Shader().Blend(), engine::BlendMode::Opaque);
    EXPECT_EQ(one.MaterialCommonTransparent()->Shader().Blend(), engine::BlendMode::Alpha);
    // Alpha blending alone is not enough: with an alpha of 1 the real world would still look
    // solid.
    EXPECT_LT(one.MaterialCommonTransparent()->Color().a, 1.0f);
}

}  // namespace
