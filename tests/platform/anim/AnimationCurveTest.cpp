#include "platform/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

AnimationCurve Linear() {
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(1.0f, 1.0f);
    return curve;
}

TEST(AnimationCurveTest, TwoAddedKeysMakeAStraightLine) {
    const AnimationCurve curve = Linear();
    for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.7f, 0.99f, 1.0f})
        EXPECT_FLOAT_EQ(curve.Evaluate(t), t) << t;
}

TEST(AnimationCurveTest, HoldsTheEndValuesOutsideItsKeys) {
    AnimationCurve curve;
    curve.AddKey(1.0f, 3.0f);
    curve.AddKey(2.0f, -1.0f);
    struct Case {
        float time, expected;
    };
    for (const Case c : {Case{-10.0f, 3.0f}, Case{1.0f, 3.0f}, Case{2.0f, -1.0f}, Case{50.0f, -1.0f}})
        EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected) << c.time;
}

TEST(AnimationCurveTest, EmptyAndSingleKeyCurvesAreFlat) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.5f), 0.0f);
    curve.AddKey(2.0f, 4.0f);
    EXPECT_EQ(curve.Evaluate(-1.0f), 4.0f);
    EXPECT_EQ(curve.Evaluate(9.0f), 4.0f);
    EXPECT_EQ(curve.Keys()[0].inTangent, 0.0f);
}

TEST(AnimationCurveTest, AddKeyKeepsKeysInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(1.0f, 0.0f), 1);
    EXPECT_EQ(curve.AddKey(3.0f, 0.0f), 3);
    EXPECT_EQ(curve.AddKey(1.0f, 5.0f), -1);
    ASSERT_EQ(curve.Length(), 4u);
    for (std::size_t i = 0; i < curve.Length(); ++i) EXPECT_EQ(curve.Keys()[i].time, static_cast<float>(i));
    EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);  // the refused key changed nothing
}

TEST(AnimationCurveTest, ThreeKeyCurvePassesThroughItsKeysSmoothly) {
    AnimationCurve curve;
    curve.AddKey(0.0f, 0.0f);
    curve.AddKey(2.0f, 0.0f);
    curve.AddKey(1.0f, 2.0f);  // inserted between: its neighbours' tangents must follow
    for (const Keyframe& key : curve.Keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value) << key.time;

    // Same slope arriving at and leaving the middle key: no kink.
    const float h = 1e-3f;
    const float before = (curve.Evaluate(1.0f) - curve.Evaluate(1.0f - h)) / h;
    const float after = (curve.Evaluate(1.0f + h) - curve.Evaluate(1.0f)) / h;
    EXPECT_NEAR(before, after, 0.02f);
    // The peak sits on the key, and the sides follow the one-sided slopes at the ends.
    EXPECT_LT(curve.Evaluate(0.5f), 2.0f);
    EXPECT_GT(curve.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[0].outTangent, 2.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[2].inTangent, -2.0f);
}

TEST(AnimationCurveTest, GivenKeysAreSortedAndKeepTheirTangents) {
    const AnimationCurve curve({{1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    ASSERT_EQ(curve.Length(), 2u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    // Flat tangents at both ends ease in and out: slow near the keys, 0.5 in the middle.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_LT(curve.Evaluate(0.1f), 0.1f);
}

}  // namespace
}  // namespace engine
