#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "game/level/Arena.h"
#include "game/ui/PlayScreenFixture.h"
#include "platform/core/Rect.h"
#include "platform/ui/Text.h"

// The start hint as a player sees it after running the hero to a side wall: the circle follows the
// hero's feet towards the screen's edge, and the hint under it, wider than the circle, stays whole on
// the screen instead of running off its side.
namespace {

using testing_support::On;

struct StartAreaAnchorTest : PlayScreenFixture,
                             ::testing::WithParamInterface<std::tuple<ScreenShape, float>> {
    void SetUp() override {
        PlayScreenFixture::SetUp();
        Start(std::get<0>(GetParam()), "Level_1");
    }

    /// The hint's glyphs on screen: the text's own size in the middle of its label's box.
    static engine::Rect HintText() {
        const auto* rect = On<engine::RectTransform>("StartHint");
        const engine::Text* text = rect->GetGameObject().GetComponent<engine::Text>();
        const engine::Rect box = rect->ScreenRect();
        const glm::vec2 size = text->PreferredSize() * (box.width / rect->SizeDelta().x);
        return {box.Center().x - size.x * 0.5f, box.Center().y - size.y * 0.5f, size.x, size.y};
    }
};

TEST_P(StartAreaAnchorTest, AfterARunToASideWallTheHintStaysWholeOnScreen) {
    const auto box = Environment::Level::Arena::Find()->Box();
    ASSERT_TRUE(box.has_value());
    // Along the floor to a unit from the side wall's inner face (the walls are a unit thick).
    const float side = std::get<1>(GetParam());
    const glm::vec3 wall{side < 0.0f ? box->min.x + 2.0f : box->max.x - 2.0f, 0.0f, HeroPosition().z + 1.0f};
    Drag(StartCircle(), {wall});
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewPathFollowState", 10)) << "the stroke was run";
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewDrawingScreenState", 600)) << "the run never ended";
    world.Step(120);  // the camera has settled on the hero again
    EXPECT_LT(glm::distance(HeroPosition(), wall), 1.0f) << "the hero ran to the wall";

    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const engine::Rect text = HintText();
    // Where the hint would stand right under the circle: cut off by the screen's edge.
    const float under = StartCircle().x;
    ASSERT_TRUE(under - text.width * 0.5f < 0.0f || under + text.width * 0.5f > width)
        << "the circle at x " << under << " leaves room for the whole hint under it";
    EXPECT_GE(text.XMin(), 0.0f);
    EXPECT_LE(text.XMax(), width);
    EXPECT_GE(text.YMin(), 0.0f);
    EXPECT_LE(text.YMax(), height);
    // Still the circle's hint: just under it, on the circle's side of the screen.
    EXPECT_LT(text.YMax(), StartCircle().y);
    EXPECT_EQ(text.Center().x < width * 0.5f, under < width * 0.5f);
    EXPECT_LT(glm::distance(StartCircle(), PlayScreenFixture::OnScreen(HeroPosition())), 4.0f)
        << "the circle is on the hero's feet";
}

INSTANTIATE_TEST_SUITE_P(Shapes, StartAreaAnchorTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"portrait_9x16", 720, 1280},
                                                              ScreenShape{"tall_9x20", 720, 1600}),
                                            ::testing::Values(-1.0f, 1.0f)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) < 0.0f ? "_left_wall" : "_right_wall");
                         });

}  // namespace
