#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "game/humanoids/HealthContainer.h"
#include "game/level/Arena.h"
#include "game/level/NPCContainer.h"
#include "game/ui/PlayScreenFixture.h"
#include "platform/core/Rect.h"

// What the player sees when a level's play view has settled, on the shapes of screen a phone or a
// window gives: upright phones, a tablet, a window and a wide phone held sideways. The whole arena
// fits across the screen, the enemies of the first levels are in view and none stands under the
// interface's top band, and the start circle sits on the hero's feet, on the floor.
namespace {

using testing_support::On;

struct PlayViewFramingTest : PlayScreenFixture, ::testing::WithParamInterface<std::tuple<ScreenShape, int>> {
    void SetUp() override {
        PlayScreenFixture::SetUp();
        Start(std::get<0>(GetParam()), "Level_" + std::to_string(std::get<1>(GetParam())));
    }

    static bool OnScreen(glm::vec2 p) {
        return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(engine::Screen::Width()) &&
               p.y <= static_cast<float>(engine::Screen::Height());
    }
};

TEST_P(PlayViewFramingTest, TheArenaAndItsEnemiesShowClearOfTheInterface) {
    const std::string level = "Level_" + std::to_string(std::get<1>(GetParam()));
    // The top band: the pause button, the ink gauge and the enemy counter of the drawing screen.
    const engine::Rect covered[] = {On<engine::RectTransform>("ButtonPause")->ScreenRect(),
                                    On<engine::RectTransform>("InkGauge")->ScreenRect(),
                                    On<engine::RectTransform>("KillCounter")->ScreenRect()};
    const auto underBand = [&](glm::vec2 p) {
        return std::any_of(std::begin(covered), std::end(covered),
                           [&](const engine::Rect& r) { return r.Contains(p); });
    };

    Environment::Level::Arena* arena = Environment::Level::Arena::Find();
    ASSERT_NE(arena, nullptr);
    const auto box = arena->Box();
    ASSERT_TRUE(box.has_value());
    // The drawing ray, which reaches 50 units, gets to the floor's farthest corners.
    const glm::vec3 eye = engine::Camera::Main()->GetTransform().Position();
    for (const float x : {box->min.x, box->max.x})
        for (const float z : {box->min.z, box->max.z})
            EXPECT_LT(glm::distance(eye, glm::vec3(x, 0.0f, z)), 50.0f)
                << level << ": the floor at (" << x << ", " << z << ") is beyond the drawing ray";
    // Both sides of the arena are on screen, so no side of it is cut off. The tenth level's arena is
    // the widest: on phones held upright the camera would have to back away beyond the drawing ray's
    // reach to show all of it, so there it is followed instead.
    const bool followed = engine::Screen::Width() * 16 <= engine::Screen::Height() * 9 && level == "Level_10";
    const float z = std::clamp(HeroPosition().z, box->min.z, box->max.z);
    // The floor's edges along the side walls (a unit thick) at the hero's end of the arena.
    for (const float x : {box->min.x + 1.0f, box->max.x - 1.0f}) {
        if (followed) break;
        const glm::vec2 wall = PlayScreenFixture::OnScreen({x, 0.0f, z});
        EXPECT_TRUE(OnScreen(wall)) << level << ": the floor's edge at x " << x << " is drawn at (" << wall.x
                                    << ", " << wall.y << ")";
    }

    // Enemies: in the small first levels every one is in view; in any level none that is in view
    // hides under the interface.
    for (const engine::Ref<NPCPrefab>& enemy : LevelContainer::Instance()->Level()->NPCContainer()->NPC()) {
        const glm::vec3 at = enemy->Body()->GetTransform().Position();
        const glm::vec2 feet = PlayScreenFixture::OnScreen(at);
        const glm::vec2 head = PlayScreenFixture::OnScreen(at + glm::vec3(0, 1.8f, 0));
        if (std::get<1>(GetParam()) <= 3) {
            EXPECT_TRUE(OnScreen(feet) && OnScreen(head))
                << level << ": an enemy at (" << at.x << ", " << at.z << ") is out of view";
        }
        EXPECT_FALSE(underBand(feet) || underBand(head))
            << level << ": an enemy at (" << at.x << ", " << at.z << ") stands under the interface, head at ("
            << head.x << ", " << head.y << ")";
    }

    // The start circle is on the hero's feet, which stand on the floor in view.
    const glm::vec2 feet = PlayScreenFixture::OnScreen(HeroPosition());
    EXPECT_TRUE(OnScreen(feet)) << level;
    EXPECT_LT(glm::distance(StartCircle(), feet), 4.0f) << level << ": the circle is off the hero's feet";
    EXPECT_FALSE(underBand(StartCircle())) << level;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayViewFramingTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"wide_20x9", 1600, 720},
                                                              ScreenShape{"tablet_4x3", 1024, 768},
                                                              ScreenShape{"portrait_9x16", 720, 1280},
                                                              ScreenShape{"tall_9x20", 720, 1600}),
                                            ::testing::Range(1, ShippedLevels() + 1)),
                         ShapeAndLevelName);

// A hero run to a side wall, on any shape of screen: the arena still reads straight, its two side walls
// leaning in alike as in a picture taken from over its middle, not slanted to one side as a camera
// over the hero, its picture shifted back to the middle, showed it.
struct PlayViewBesideAWallTest : PlayScreenFixture,
                                 ::testing::WithParamInterface<std::tuple<ScreenShape, int, float>> {
    void SetUp() override {
        PlayScreenFixture::SetUp();
        Start(std::get<0>(GetParam()), "Level_" + std::to_string(std::get<1>(GetParam())));
    }
};

TEST_P(PlayViewBesideAWallTest, TheArenaReadsStraightWithTheHeroBesideASideWall) {
    const std::string level = "Level_" + std::to_string(std::get<1>(GetParam()));
    const auto box = Environment::Level::Arena::Find()->Box();
    ASSERT_TRUE(box.has_value());
    const float side = std::get<2>(GetParam());
    // Along the floor to two units from the side wall's inner face (the walls are a unit thick).
    const glm::vec3 wall{side < 0.0f ? box->min.x + 3.0f : box->max.x - 3.0f, 0.0f, HeroPosition().z};
    Drag(StartCircle(), {wall});
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewPathFollowState", 10)) << level << ": the stroke was run";
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewDrawingScreenState", 600)) << level << ": the run never ended";
    world.Step(120);  // the camera has settled on the hero again
    ASSERT_LT(glm::distance(HeroPosition(), wall), 1.5f) << level << ": the hero ran to the wall";

    // The floor's corners inside the walls, and how far the middle of its far edge is drawn beside
    // the middle of its near edge, as a share of the near edge's length.
    const auto at = [](float x, float z) { return PlayScreenFixture::OnScreen({x, 0.0f, z}); };
    const glm::vec2 nearLeft = at(box->min.x + 1.0f, box->min.z + 1.0f);
    const glm::vec2 nearRight = at(box->max.x - 1.0f, box->min.z + 1.0f);
    const glm::vec2 farLeft = at(box->min.x + 1.0f, box->max.z - 1.0f);
    const glm::vec2 farRight = at(box->max.x - 1.0f, box->max.z - 1.0f);
    const float slant =
        std::abs((farLeft.x + farRight.x) - (nearLeft.x + nearRight.x)) * 0.5f / (nearRight.x - nearLeft.x);
    EXPECT_LT(slant, 0.02f) << level << ": the far edge's middle is drawn " << slant * 100.0f
                            << "% of the near edge's length beside the near edge's middle";
    const glm::vec2 feet = PlayScreenFixture::OnScreen(HeroPosition());
    EXPECT_TRUE(feet.x >= 0.0f && feet.y >= 0.0f && feet.x <= static_cast<float>(engine::Screen::Width()) &&
                feet.y <= static_cast<float>(engine::Screen::Height()))
        << level << ": the hero is drawn at (" << feet.x << ", " << feet.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayViewBesideAWallTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"wide_20x9", 1600, 720},
                                                              ScreenShape{"tablet_4x3", 1024, 768},
                                                              ScreenShape{"portrait_9x16", 720, 1280}),
                                            ::testing::Values(1, 8, 10), ::testing::Values(-1.0f, 1.0f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_Level_" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) < 0.0f ? "_left_wall" : "_right_wall");
                         });

}  // namespace
