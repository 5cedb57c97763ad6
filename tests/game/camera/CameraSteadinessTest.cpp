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
// at what it chases, so it lags behind and looks up or aside at it; seen from far enough back that
// lag turns the view only a little, and it never rolls the horizon.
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

    /// The most the pitch moved from where it started and the most the view rolled.
    glm::vec2 most{0.0f};
    float startPitch = 0.0f;
    void Look() {
        const glm::vec2 now = PitchAndRoll();
        most = glm::max(most, glm::vec2(std::abs(now.x - startPitch), std::abs(now.y)));
    }
};

// Most a quick stroke may turn the view up or down, and roll it, in degrees. From the hero's own
// point at 16:9 the camera looked about 9 degrees up during such a stroke; framed from farther back,
// and over the arena's middle on wide screens, it turns 3.3 to 5.3 degrees.
constexpr float kMostPitch = 6.0f;
constexpr float kMostRoll = 0.5f;

TEST_P(CameraSteadinessTest, ADrawnAndRunStrokeBarelyTurnsTheView) {
    startPitch = PitchAndRoll().x;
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
}

INSTANTIATE_TEST_SUITE_P(Shapes, CameraSteadinessTest,
                         ::testing::Combine(::testing::Values(ScreenShape{"landscape_16x9", 1280, 720},
                                                              ScreenShape{"wide_20x9", 1600, 720},
                                                              ScreenShape{"portrait_9x16", 720, 1280}),
                                            ::testing::Values(1, 3, 12)),
                         ShapeAndLevelName);

}  // namespace
