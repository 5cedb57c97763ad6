#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/ui/PlayScreenFixture.h"

// How much the camera turns while the player draws a path and the hero runs it. The camera chases
// the preview hero slowly while the finger is down and the hero quickly while it runs, always looking
// at what it chases, so it lags behind and looks up or aside at it; seen through a long lens from far
// enough back that lag turns the view only a little, it never rolls the horizon, and the lens itself
// holds still while the player draws.
namespace {

struct CameraSteadinessTest : PlayScreenFixture, ::testing::WithParamInterface<std::tuple<ScreenShape, int>> {
    void SetUp() override {
        PlayScreenFixture::SetUp();
        Start(std::get<0>(GetParam()), "Level_" + std::to_string(std::get<1>(GetParam())));
    }

    /// The camera's look down below the horizon and the tilt of the screen's horizontal, degrees.
    static glm::vec2 PitchAndRoll() {
        const glm::quat q = engine::Camera::Main()->GetTransform().Rotation();
        const glm::vec3 forward = q * glm::vec3(0, 0, 1);
        const glm::vec3 right = q * glm::vec3(1, 0, 0);
        return {glm::degrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f))),
                glm::degrees(std::asin(std::clamp(right.y, -1.0f, 1.0f)))};
    }

    /// The most the pitch moved from where it started, the most the view rolled, and the most the
    /// field of view moved from where it started.
    glm::vec2 most{0.0f};
    float startPitch = 0.0f;
    float startLens = 0.0f;
    float zoomed = 0.0f;
    void Look() {
        const glm::vec2 now = PitchAndRoll();
        most = glm::max(most, glm::vec2(std::abs(now.x - startPitch), std::abs(now.y)));
        zoomed = std::max(zoomed, std::abs(engine::Camera::Main()->FieldOfView() - startLens));
    }
};

// Most a quick stroke may turn the view up or down, and roll it, in degrees. From the hero's own
// point at 16:9 the camera looked about 9 degrees up during such a stroke; framed from farther back,
// and over the arena's middle on wide screens, 3.3 to 5.3 degrees; through the narrowest lens the
// arena fits, 1.9 to 2.5 degrees.
constexpr float kMostPitch = 3.0f;
constexpr float kMostRoll = 0.5f;

TEST_P(CameraSteadinessTest, ADrawnAndRunStrokeBarelyTurnsTheView) {
    startPitch = PitchAndRoll().x;
    startLens = engine::Camera::Main()->FieldOfView();
    EXPECT_LT(std::abs(PitchAndRoll().y), 0.01f) << "the settled view is level";
    // Forward and to the side, then on and back the other way: a path round something, drawn briskly.
    const glm::vec3 hero = HeroPosition();
    Drag(StartCircle(), {hero + glm::vec3(3.0f, 0.0f, 3.0f), hero + glm::vec3(-2.0f, 0.0f, 6.0f)}, 6.0f,
         nullptr, [this] { Look(); });
    const glm::vec2 drawing = most;
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewPathFollowState", 10)) << "the stroke was run";
    for (int frame = 0; frame < 600 && Current("ScreenFlow") != "ViewDrawingScreenState"; ++frame) {
        world.Step();
        Look();
    }
    world.Step(60);
    Look();
    EXPECT_GT(glm::distance(HeroPosition(), hero), 5.0f) << "the hero ran the path";
    EXPECT_LT(drawing.x, kMostPitch) << "pitch moved while drawing";
    EXPECT_LT(most.x, kMostPitch) << "pitch moved while drawing or running";
    EXPECT_LT(most.y, kMostRoll) << "the view rolled";
    EXPECT_LT(zoomed, 0.05f) << "the lens zoomed while the player drew or the hero ran";
}

// From the menu's view to the play view the lens narrows as the camera moves, never in one jump, and
// ends narrower than the menu's: the play camera stands farther back. (The widest arena on an
// upright phone fits only through the menu's own lens, so the levels here are narrower ones.)
struct PlayLensTest : PlayScreenFixture, ::testing::WithParamInterface<std::tuple<ScreenShape, int>> {};

TEST_P(PlayLensTest, TheLensNarrowsFromTheMenuStepByStep) {
    const ScreenShape shape = std::get<0>(GetParam());
    const std::string level = "Level_" + std::to_string(std::get<1>(GetParam()));
    engine::Screen::SetResolution(shape.width, shape.height);
    if (level != "Level_1") PlayFrom(level);
    ASSERT_TRUE(StepUntil("ScreenFlow", "ViewMenuScreenState"));
    world.Step(30);
    const float menu = engine::Camera::Main()->FieldOfView();
    Click(testing_support::On<engine::RectTransform>("ButtonPlay")->ScreenRect().Center());
    float last = engine::Camera::Main()->FieldOfView();
    float jump = 0.0f;
    for (int frame = 0; frame < 180; ++frame) {
        world.Step();
        const float now = engine::Camera::Main()->FieldOfView();
        jump = std::max(jump, std::abs(now - last));
        last = now;
    }
    EXPECT_EQ(Current("ScreenFlow"), "ViewDrawingScreenState");
    EXPECT_LT(last, menu - 5.0f) << "the play view looks through a longer lens than the menu";
    EXPECT_LT(jump, 0.1f * (menu - last)) << "the lens changed in a jump";
}

INSTANTIATE_TEST_SUITE_P(Shapes, PlayLensTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"portrait_9x16", 720, 1280}),
                                            ::testing::Values(1, 3)),
                         ShapeAndLevelName);

INSTANTIATE_TEST_SUITE_P(Shapes, CameraSteadinessTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"wide_20x9", 1600, 720},
                                                              ScreenShape{"portrait_9x16", 720, 1280}),
                                            ::testing::Values(1, 3, 12)),
                         ShapeAndLevelName);

}  // namespace
