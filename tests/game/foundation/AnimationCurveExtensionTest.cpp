/*
 * Checks the straight two-key curve at its ends, between them and outside, where times such as -1
 * and 3 must give the end values 0 and 1.
 */
#include <gtest/gtest.h>

#include "game/foundation/AnimationCurveExtension.h"

namespace {

TEST(AnimationCurveExtensionTest, LinerCurveRisesStraightFromZeroToOneAndIsFlatOutside) {
    const engine::AnimationCurve curve = AnimationCurveExtension::GetLinerCurve();
    ASSERT_EQ(curve.Length(), 2u);
    const struct {
        float time, value;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1.0f, 1.0f}, {3.0f, 1.0f}};
    for (const auto& c : cases) EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-6f) << c.time;
}

}  // namespace
