/*
 * Checks PathInterpolationCastom, which moves along straight segments and treats time as the share
 * of the total length covered. A path goes in through UpdatePath, and GetPosition and GetRotation
 * then each find the segment for the time they are given, so neither needs the other to be called
 * first. The cases gather around the edges: bends, both ends, times outside 0 to 1, vertical
 * segments and segments of no length.
 */
#include "game/path/PathInterpolationCastom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/path/PathExpectations.h"

namespace {

using path_test::Facing;
using path_test::IsIdentity;
using path_test::Near;

const glm::vec3 kAlongX{1, 0, 0}, kAlongZ{0, 0, 1};

// Segments of length 1 and 3: a quarter and three quarters of the path.
const std::vector<glm::vec3> kBent{{0, 0, 0}, {1, 0, 0}, {1, 0, 3}};

// Time is multiplied by the total length of 4 and measured off along the segments: 0.75 means
// distance 3, which is 1 along x and then 2 along z. Only times below 0 extrapolate; times above 1
// stay at the last point.
TEST(PathInterpolationCastomTest, PositionIsParameterizedByArcLength) {
    PathInterpolationCastom interpolation;
    interpolation.UpdatePath(kBent);
    const struct {
        float time;
        glm::vec3 position;
    } cases[] = {
        {0.0f, {0, 0, 0}},  {0.125f, {0.5f, 0, 0}}, {0.25f, {1, 0, 0}}, {0.5f, {1, 0, 1}},
        {0.75f, {1, 0, 2}}, {1.0f, {1, 0, 3}},     // no segment holds the end: the last point
        {1.5f, {1, 0, 3}},  {-0.25f, {-1, 0, 0}},  // not clamped: back along the first segment
    };
    for (const auto& c : cases) EXPECT_TRUE(Near(interpolation.GetPosition(c.time), c.position)) << c.time;
}

TEST(PathInterpolationCastomTest, EqualProgressStepsCoverEqualDistancesAcrossBends) {
    // A follower at speed 4 with a step of 0.125 s covers 0.5 per step on a path of length 2: progress
    // 0.25 per step, so the fifth step (progress 1) lands exactly on the end point.
    PathInterpolationCastom interpolation;
    interpolation.UpdatePath({{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 1.5f}});
    const glm::vec3 expected[] = {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0.5f}, {0.5f, 0, 1}, {0.5f, 0, 1.5f}};
    for (int step = 0; step < 5; ++step) {
        // Distance covered divided by path length. These values are exact in binary, so step 4
        // gives 2 / 2 = 1 with no rounding.
        const float time = (4.0f * 0.125f * static_cast<float>(step)) / 2.0f;
        EXPECT_TRUE(Near(interpolation.GetPosition(time), expected[step])) << "step " << step + 1;
    }
    // Compared without a tolerance, since a follower that finishes must stand on the end point
    // itself.
    EXPECT_EQ(interpolation.GetPosition(1.0f), interpolation.Path().back());
}

// A bend belongs to the segment that starts there, so 0.25 on kBent already faces +z. Height is
// left out of the direction: (3, 4, 0) faces +x, and a purely vertical segment has no direction
// left and gives the identity.
TEST(PathInterpolationCastomTest, FacingIsHorizontalAlongTheCurrentSegment) {
    const struct {
        const char* name;
        std::vector<glm::vec3> path;
        float time;
        glm::vec3 facing;  // zero for the identity rotation
    } cases[] = {
        {"first segment", kBent, 0.1f, kAlongX},
        {"switches at the point", kBent, 0.25f, kAlongZ},
        {"last segment", kBent, 0.5f, kAlongZ},
        {"at the end", kBent, 1.0f, kAlongZ},
        {"before the start", kBent, -1.0f, kAlongX},
        {"past the end", kBent, 2.0f, kAlongZ},
        {"a slope faces level", {{0, 0, 0}, {3, 4, 0}}, 0.5f, kAlongX},
        {"a segment that only rises", {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}}, 0.1f, {}},
        {"after the climb", {{0, 0, 0}, {0, 3, 0}, {4, 3, 0}}, 0.9f, kAlongX},
        {"ending with a climb", {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 1.0f, {}},
    };
    for (const auto& c : cases) {
        PathInterpolationCastom interpolation;
        interpolation.UpdatePath(c.path);
        // No GetPosition call comes first, because the facing here follows the time passed in.
        const glm::quat rotation = interpolation.GetRotation(c.time);
        if (c.facing == glm::vec3(0.0f))
            EXPECT_TRUE(IsIdentity(rotation)) << c.name;
        else
            EXPECT_TRUE(Near(Facing(rotation), c.facing)) << c.name;
    }
}

TEST(PathInterpolationCastomTest, HeightIsInterpolatedAndCountsTowardsLength) {
    // Lengths 3 and 4: the climb is 3/7 of the path.
    PathInterpolationCastom interpolation;
    interpolation.UpdatePath({{0, 0, 0}, {0, 3, 0}, {4, 3, 0}});
    EXPECT_TRUE(Near(interpolation.GetPosition(1.5f / 7.0f), {0, 1.5f, 0}));
    // Distance 5 of 7 is the climb of 3 and then 2 along x. If height did not count, the length
    // would be 4 and the point would lie elsewhere.
    EXPECT_TRUE(Near(interpolation.GetPosition(5.0f / 7.0f), {2, 3, 0}));
}

TEST(PathInterpolationCastomTest, KeepsItsOwnCopyOfThePathUntilTheNextUpdate) {
    std::vector<glm::vec3> points = kBent;
    PathInterpolationCastom interpolation;
    interpolation.UpdatePath(points);
    // Changing and growing the caller's vector after UpdatePath would show through if only a
    // reference had been kept.
    points[1] = {5, 5, 5};
    points.push_back({9, 9, 9});
    EXPECT_EQ(interpolation.Path(), kBent);
    EXPECT_TRUE(Near(interpolation.GetPosition(0.5f), {1, 0, 1}));

    // The new path has length 2, so 0.5 means distance 1; a length of 4 left over from kBent would
    // put it at the end instead.
    interpolation.UpdatePath({{0, 0, 0}, {0, 0, 2}});
    EXPECT_TRUE(Near(interpolation.GetPosition(0.5f), {0, 0, 1}));
    EXPECT_TRUE(Near(Facing(interpolation.GetRotation(0.5f)), kAlongZ));
}

// With a total length of zero, dividing by it would give NaN, which Near rejects because it
// accepts finite coordinates only.
TEST(PathInterpolationCastomTest, PathsWithoutLengthAnswerTheirOnlyPlace) {
    const glm::vec3 p{2, 1, 3};
    const struct {
        const char* name;
        std::vector<glm::vec3> path;
        glm::vec3 position;
    } cases[] = {
        {"empty", {}, {0, 0, 0}},
        {"one point", {p}, p},
        {"the same point twice", {p, p}, p},
    };
    for (const auto& c : cases) {
        PathInterpolationCastom interpolation;
        interpolation.UpdatePath(c.path);
        for (float time : {-1.0f, 0.0f, 0.5f, 1.0f}) {
            EXPECT_TRUE(Near(interpolation.GetPosition(time), c.position)) << c.name << " at " << time;
            EXPECT_TRUE(IsIdentity(interpolation.GetRotation(time))) << c.name << " at " << time;
        }
    }
}

// The first segment has no length and so no direction, and going backwards must use the first one
// that has: -0.5 of length 2 is x = -1.
TEST(PathInterpolationCastomTest, ARepeatedFirstPointStillExtrapolatesBackwards) {
    PathInterpolationCastom interpolation;
    interpolation.UpdatePath({{0, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    EXPECT_TRUE(Near(interpolation.GetPosition(-0.5f), {-1, 0, 0}));
    EXPECT_TRUE(Near(interpolation.GetPosition(0.25f), {0.5f, 0, 0}));
}

}  // namespace
