/*
 * Follows the Scaling routine, which moves a transform's local scale from its starting value to a
 * target along a curve. Progress grows by speed times frame time, and the first scale is set
 * inside the starting call. On reaching 1 the routine calls done without setting another scale, so
 * the transform keeps that of the frame before. If the transform is destroyed, the routine ends
 * without calling done.
 */
#include <gtest/gtest.h>

#include "game/foundation/AnimationCurveExtension.h"
#include "game/foundation/TransformExtension.h"
#include "platform/core/World.h"
#include "platform/scene/Cloner.h"
#include "support/Recorder.h"

namespace {

using testing_support::Recorder;

// Frames of 1/64 s keep progress sums exact, so the end falls on a known frame.
constexpr float kTurnFrame = 1.0f / 64.0f;

struct TransformExtensionTest : ::testing::Test {
    // The world is declared first because the host and the target below are created in it while
    // the fixture is being built.
    engine::World world;
    Recorder* host = engine::GameObject::Create("Host")->AddComponent<Recorder>();
    engine::Transform& target = engine::GameObject::Create("Target")->GetTransform();
    int doneCalls = 0;

    void Start(const glm::vec3& scale, const engine::AnimationCurve& curve, float speed) {
        host->StartRoutine(TransformExtension::Scaling(target, scale, curve, speed, [this] { ++doneCalls; }));
    }
};

TEST_F(TransformExtensionTest, SpeedTwoEndsAfterHalfASecondWithoutApplyingTheLastScale) {
    target.SetLocalScale(glm::vec3(1.0f));
    Start(glm::vec3(3.0f), AnimationCurveExtension::GetLinerCurve(), 2.0f);
    EXPECT_EQ(target.LocalScale(), glm::vec3(1.0f));  // progress 0, applied inside the starting call

    // At speed 2 each frame adds 1/32, so 31 frames give 31/32 and a scale of 1 + 2 * 31/32 =
    // 2.9375.
    world.Step(31, kTurnFrame);  // progress 31/32
    EXPECT_EQ(doneCalls, 0);
    const glm::vec3 last = target.LocalScale();
    EXPECT_NEAR(last.x, 1.0f + 2.0f * 31.0f / 32.0f, 1e-5f);

    world.Step(1, kTurnFrame);  // progress 1: done, no further scale
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(target.LocalScale(), last);
    world.Step(5, kTurnFrame);
    EXPECT_EQ(doneCalls, 1);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(TransformExtensionTest, EachAxisMovesByTheCurveClampedToZeroOne) {
    const glm::vec3 from{1, 2, 4}, to{3, 2, 0};
    const struct {
        float curveValue;
        glm::vec3 scale;
    } cases[] = {{0.5f, {2, 2, 2}}, {2.0f, to}, {-1.0f, from}};
    for (const auto& c : cases) {
        target.SetLocalScale(from);
        // A curve with a single key has the same value at every progress, so the scale set inside
        // the starting call already shows the result. With 0.5, {1, 2, 4} on the way to {3, 2, 0}
        // gives {2, 2, 2}; 2 is cut to 1 and -1 is raised to 0.
        Start(to, engine::AnimationCurve({{0.0f, c.curveValue, 0.0f, 0.0f}}), 1.0f);
        EXPECT_EQ(target.LocalScale(), c.scale) << c.curveValue;
        host->StopAllRoutines();
    }
}

TEST_F(TransformExtensionTest, EndsWithoutCallingDoneWhenTheTransformIsDestroyed) {
    Start(glm::vec3(0.0f), AnimationCurveExtension::GetLinerCurve(), 2.0f);
    world.Step(5, kTurnFrame);
    engine::Destroy(&target.GetGameObject());
    // The whole scaling takes 32 frames, so these are more than enough for done to have been
    // called if the routine were still running.
    world.Step(40, kTurnFrame);
    EXPECT_EQ(doneCalls, 0);
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
