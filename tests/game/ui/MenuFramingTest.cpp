#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "game/ui/PlayScreenFixture.h"
#include "platform/core/Rect.h"

// The menu of each level once its camera has settled, on the shapes of screen a phone or a window
// gives: the hero waiting at the start is seen whole, not hidden under the PLAY button that starts it.
namespace {

using testing_support::On;

struct MenuFramingTest : PlayScreenFixture, ::testing::WithParamInterface<std::tuple<ScreenShape, int>> {
    void SetUp() override {
        PlayScreenFixture::SetUp();
        const ScreenShape& shape = std::get<0>(GetParam());
        engine::Screen::SetResolution(shape.width, shape.height);
        if (Level() != "Level_1") PlayFrom(Level());
        ASSERT_TRUE(StepUntil("ScreenFlow", "ViewMenuScreenState"));
        world.Step(120);  // the menu camera has come to rest
    }
    static std::string Level() { return "Level_" + std::to_string(std::get<1>(GetParam())); }

    /// The screen rectangle round the hero standing at the start: a box as wide as its shoulders
    /// and as tall as its head.
    static engine::Rect HeroOnScreen() {
        const glm::vec3 feet = HeroPosition();
        glm::vec2 low(1e9f), high(-1e9f);
        for (const float x : {-0.3f, 0.3f})
            for (const float y : {0.0f, 1.8f})
                for (const float z : {-0.3f, 0.3f}) {
                    const glm::vec2 p = PlayScreenFixture::OnScreen(feet + glm::vec3(x, y, z));
                    low = glm::min(low, p);
                    high = glm::max(high, p);
                }
        return engine::Rect::FromMinMax(low, high);
    }
};

TEST_P(MenuFramingTest, TheHeroWaitsInViewClearOfThePlayButton) {
    ASSERT_EQ(LevelContainer::Instance()->Level()->GetGameObject().GetScene()->Name(), Level());
    const engine::Rect hero = HeroOnScreen();
    const engine::Rect screen{0.0f, 0.0f, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    EXPECT_TRUE(hero.XMin() >= 0.0f && hero.YMin() >= 0.0f && hero.XMax() <= screen.XMax() &&
                hero.YMax() <= screen.YMax())
        << Level() << ": the hero is drawn at (" << hero.x << ", " << hero.y << ") " << hero.width << " x "
        << hero.height << ", off the screen";
    const engine::Rect play = On<engine::RectTransform>("ButtonPlay")->ScreenRect();
    const bool covered = hero.XMin() < play.XMax() && play.XMin() < hero.XMax() &&
                         hero.YMin() < play.YMax() && play.YMin() < hero.YMax();
    EXPECT_FALSE(covered) << Level() << ": the hero, drawn from y " << hero.YMin() << " to " << hero.YMax()
                          << ", is under the PLAY button, from y " << play.YMin() << " to " << play.YMax();
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuFramingTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"landscape_20x9", 1600, 720},
                                                              ScreenShape{"tablet_4x3", 1024, 768},
                                                              ScreenShape{"portrait_9x16", 720, 1280}),
                                            ::testing::Range(1, ShippedLevels() + 1)),
                         ShapeAndLevelName);

}  // namespace
