/*
 * Steps the start-up scene until it hands over to the main one, failing after ten frames.
 */
#include "game/ui/MainSceneFixture.h"

void MainSceneFixture::SetUp() {
    ASSERT_TRUE(world.LoadSceneNow("Startup", false));
    for (int frame = 0; frame < 10 && engine::SceneManager::ActiveSceneName() != "Main"; ++frame)
        world.Step();
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
}
