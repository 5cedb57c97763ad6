/*
 * Loads a scene whose one object carries AutomaticDestroy, steps the World a counted number of
 * frames and checks when the object goes. Both tests watch it through an engine::Ref, which turns
 * false once the object is destroyed.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/AutomaticDestroy.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "platform/scene/SceneManager.h"
#include "support/TestAssets.h"

namespace {

// std::to_string writes a plain decimal such as 0.500000, which is a valid JSON number.
std::string SparkScene(float lifeTime) {
    return R"({"objects": [{"name": "Spark", "components": [{"type": "AutomaticDestroy", "fields": {"_lifeTime": )" +
           std::to_string(lifeTime) + "}}]}]}";
}

engine::Ref<engine::GameObject> LoadSpark(const testing_support::TestAssets& files, engine::World& world,
                                          float lifeTime) {
    files.Write("scenes/Sparks.json", SparkScene(lifeTime));
    EXPECT_TRUE(world.LoadSceneNow("Sparks", false));
    auto* spark = engine::SceneManager::FindFirstObjectByType<AutomaticDestroy>();
    return spark ? &spark->GetGameObject() : nullptr;
}

TEST(AutomaticDestroyTest, TheObjectGoesWhenItsLifeTimeHasPassed) {
    // The bounds leave three frames on either side: 0.5 s is 30 frames, so the object must live at
    // 27 and be gone at 33. A life time of 0 still lasts until the first step.
    const struct {
        float lifeTime;
        int aliveAfter, goneAfter;  // frames of 1/60 s
    } cases[] = {{0.0f, 0, 1}, {0.5f, 27, 33}, {2.0f, 117, 123}};
    for (const auto& c : cases) {
        testing_support::TestAssets files;
        engine::World world;
        engine::Ref<engine::GameObject> spark = LoadSpark(files, world, c.lifeTime);
        ASSERT_TRUE(spark);
        world.Step(c.aliveAfter);
        EXPECT_TRUE(spark) << c.lifeTime;
        world.Step(c.goneAfter - c.aliveAfter);
        EXPECT_FALSE(spark) << c.lifeTime;
    }
}

TEST(AutomaticDestroyTest, ACopyCountsFromItsOwnCreation) {
    testing_support::TestAssets files;
    engine::World world;
    engine::Ref<engine::GameObject> original = LoadSpark(files, world, 0.5f);
    world.Step(20);
    engine::Ref<engine::GameObject> copy = engine::Instantiate(*original);
    // The original is now at 40 frames, past its 30, and the copy at 20. Had the copy taken over
    // the elapsed time, both would be gone.
    world.Step(20);
    EXPECT_FALSE(original);
    EXPECT_TRUE(copy);
    world.Step(20);
    EXPECT_FALSE(copy);
}

}  // namespace
