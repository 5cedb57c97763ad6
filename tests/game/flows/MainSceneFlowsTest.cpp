/*
 * Plays one drawing gesture in the shipped main scene and checks that the flow, ink, gauge and
 * line react together. It waits for the hero to be spawned, opens the drawing screen, touches
 * down, adds two path points and lifts the finger again.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/flows/FlowFixture.h"
#include "game/hero/InkIndicator.h"
#include "game/level/CharacterContainer.h"
#include "game/path/Trail.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/scene/SceneManager.h"

namespace flow_test {
namespace {

// The shipped main scene, with the shipped level and hero: the flow machines, the gauge and the
// path line must all find the hero that the generator spawns after they start.
TEST(MainSceneFlowsTest, ADrawingSlowsTheWorldChargesTheHerosInkAndDrawsItsLine) {
    engine::World world;
    std::string error;
    ASSERT_TRUE(world.LoadSceneNow("Main", false, &error)) << error;
    // The hero arrives some frames after loading. The limit of 120 frames turns a hero that never
    // comes into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 120 && !CharacterContainer::Instance()->Character(); ++frame) world.Step();
    CharacterPrefab* hero = CharacterContainer::Instance()->Character();
    ASSERT_NE(hero, nullptr);
    DrawingScreen& screen = *ScreensInMainScene::Instance()->DrawingScreen();
    screen.Open(1000.0f);
    world.Step(2);
    ASSERT_TRUE(screen.IsActiveAndEnabled());
    const float ink = hero->Body()->InkContainer()->Ink();

    screen.InputRange()->TouchDown.Raise({540, 200, 0});
    world.Step();
    EXPECT_LT(PhysicalEnvironment::PrimaryFlow().TimeScale, 1.0f);
    const glm::vec3 feet = hero->Body()->GetTransform().Position();
    hero->PointContainer()->AddPoint(feet);
    // The points lie 2 apart, and that length is the ink spent; the first point costs nothing.
    hero->PointContainer()->AddPoint(feet + glm::vec3(0, 0, 2));
    EXPECT_FLOAT_EQ(hero->Body()->InkContainer()->Ink(), ink - 2.0f);
    EXPECT_LT(screen.InkIndicator()->Filling(), 1.0f);
    EXPECT_NE(engine::SceneManager::FindFirstObjectByType<Trail>(), nullptr);

    // The finger is lifted on the whole screen's input, not on the start area that took the touch
    // down.
    screen.InputScreen()->TouchUp.Raise({10, 1800, 0});
    world.Step();
    ExpectRecord(PhysicalEnvironment::PrimaryFlow(), 1.0f, PhysicalEnvironment::DefaultValueFixedDeltaTime);
    EXPECT_FLOAT_EQ(PhysicalEnvironment::MainFlow().TimeScale, 1.0f)
        << "the slow-motion machine is not started";
}

}  // namespace
}  // namespace flow_test
