#include "game/level/LoadingScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/flows/PhysicalEnvironment.h"
#include "game/level/GameBootstrap.h"
#include "game/level/PlayerDataTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/TestAssets.h"

namespace {

// The game's own start-up: the loading screen hands over to the main scene, the bootstrap stays.
TEST(LoadingScreenTest, StartupSceneReplacesItselfWithMainAndKeepsTheBootstrap) {
    level_test::DataDirectory data;
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("Startup", false));
    engine::Ref<LoadingScreen> screen(engine::SceneManager::FindFirstObjectByType<LoadingScreen>());
    engine::Ref<GameBootstrap> bootstrap(engine::SceneManager::FindFirstObjectByType<GameBootstrap>());
    ASSERT_TRUE(screen && bootstrap);
    EXPECT_EQ(bootstrap->GetGameObject().GetScene(), world.PersistentScene());

    engine::Ref<engine::Image> bar(screen->GetGameObject().GetComponentInChildren<engine::Image>());
    ASSERT_TRUE(bar);
    bar = bar->GetGameObject().GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(bar);
    std::vector<float> progress;
    int shownFrames = 0;
    for (int frame = 0; screen && frame < 10; ++frame) {
        progress.push_back(screen->Progress());
        world.Step();
        // The load advances at the end of a frame, so what the frame drew is the progress it began with.
        if (bar) {
            EXPECT_EQ(bar->FillAmount(), progress.back()) << "the bar shows the load's progress";
            ++shownFrames;
        }
    }
    EXPECT_FALSE(screen) << "the loading screen goes with the start-up scene";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    EXPECT_NE(engine::SceneManager::FindFirstObjectByType<PhysicalEnvironment>(), nullptr);
    EXPECT_TRUE(bootstrap);
    ASSERT_GE(progress.size(), 2u);
    EXPECT_EQ(progress.front(), 0.0f);
    EXPECT_GT(progress.back(), 0.0f) << "progress is visible while the load runs";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(shownFrames + 1, int(progress.size())) << "the bar goes with the start-up scene";
}

TEST(LoadingScreenTest, MissingTargetSceneEndsTheLoadAndKeepsTheCurrentScene) {
    testing_support::TestAssets files;
    files.Write("scenes/Loading.json", R"({"objects": [{"name": "Screen", "components": [
        {"type": "LoadingScreen", "fields": {"_targetScene": "Nowhere"}}]}]})");
    level_test::LogCapture log;
    engine::World world;
    ASSERT_TRUE(world.LoadSceneNow("Loading", false));
    engine::Ref<LoadingScreen> screen(engine::SceneManager::FindFirstObjectByType<LoadingScreen>());
    ASSERT_TRUE(screen);
    world.Step();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsDone());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Loading");
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Nowhere"), std::string::npos) << log.errors[0];
}

}  // namespace
