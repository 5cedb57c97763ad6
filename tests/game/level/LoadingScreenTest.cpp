#include "game/level/LoadingScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/PhysicalEnvironment.h"
#include "game/level/GameBootstrap.h"
#include "game/level/PlayerDataTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "support/TestAssets.h"

namespace level_test {

/// Reads the loading bar at the end of each frame's per-frame work, as that frame draws it: the
/// start-up scene's last frame shows the bar, and only afterwards does the load finish and take the
/// bar away with the scene, so this is the one place the last step of the bar can be seen.
class LoadingBarProbe : public engine::Component {
    INK_OBJECT(level_test::LoadingBarProbe, engine::Component)

public:
    struct Sight {
        float progress;
        float fill;
    };
    engine::Ref<LoadingScreen> screen;
    engine::Ref<engine::Image> bar;
    std::vector<Sight>* seen = nullptr;

protected:
    void OnAfterFrame() override {
        if (screen && bar) seen->push_back({screen->Progress(), bar->FillAmount()});
    }
};

}  // namespace level_test

INK_REGISTER(level_test::LoadingBarProbe)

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

    engine::Image* frame = screen->GetGameObject().GetComponentInChildren<engine::Image>();
    ASSERT_NE(frame, nullptr);
    auto* probe = engine::GameObject::Create("Probe", &screen->GetTransform())
                      ->AddComponent<level_test::LoadingBarProbe>();
    probe->screen = screen;
    probe->bar = frame->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(probe->bar);
    std::vector<level_test::LoadingBarProbe::Sight> seen;
    probe->seen = &seen;

    for (int frame = 0; screen && frame < 10; ++frame) world.Step();

    EXPECT_FALSE(screen) << "the loading screen goes with the start-up scene";
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Main");
    EXPECT_NE(engine::SceneManager::FindFirstObjectByType<PhysicalEnvironment>(), nullptr);
    EXPECT_TRUE(bootstrap);
    // The load is read and checked at the end of the first frame and goes live at the end of the
    // second, so the bar shows the queued load, then the scene read and waiting for its activation.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].fill, 0.0f);
    EXPECT_EQ(seen[1].fill, 0.9f);
    for (const auto& sight : seen)
        EXPECT_EQ(sight.fill, sight.progress) << "the bar shows the load's progress";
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
