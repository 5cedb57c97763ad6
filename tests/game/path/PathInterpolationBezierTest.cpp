/*
 * Checks PathInterpolationBezier by feeding it control points through UpdatePath and comparing its
 * answers with values worked out by hand. Position is the Bezier curve over the whole list of
 * points, while rotation depends on the last GetPosition call, so the order of those two calls
 * matters. Tests that take their path from a table row build a new interpolator for each row,
 * which keeps a remembered position from leaking into the next one.
 */
#include "game/path/PathInterpolationBezier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "game/path/PathExpectations.h"

namespace {

using path_test::Facing;
using path_test::IsIdentity;
using path_test::Near;

const std::vector<glm::vec3> kQuadratic{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
const std::vector<glm::vec3> kCubic{{0, 0, 0}, {0, 0, 3}, {3, 0, 3}, {3, 0, 0}};

// For the quadratic at 0.5 the weights are 1/4, 1/2, 1/4, so x = 1 + 0.5 = 1.5 and z = 0.5. At
// time 2 they are 1, -4, 4, so x = -8 + 8 = 0 and z = 8.
TEST(PathInterpolationBezierTest, PositionIsTheCurveOfAllControlPoints) {
    const struct {
        const char* name;
        const std::vector<glm::vec3>& path;
        float time;
        glm::vec3 position;
    } cases[] = {
        {"quadratic start", kQuadratic, 0.0f, {0, 0, 0}},
        {"quadratic middle", kQuadratic, 0.5f, {1.5f, 0, 0.5f}},
        {"quadratic end", kQuadratic, 1.0f, {2, 0, 2}},
        {"quadratic not clamped", kQuadratic, 2.0f, {0, 0, 8}},
        // The cubic Bernstein weights at 1/4 are 27/64, 27/64, 9/64, 1/64.
        {"cubic quarter", kCubic, 0.25f, {0.46875f, 0, 1.6875f}},
        {"cubic middle", kCubic, 0.5f, {1.5f, 0, 2.25f}},
        {"cubic end", kCubic, 1.0f, {3, 0, 0}},
    };
    for (const auto& c : cases) {
        PathInterpolationBezier interpolation;
        interpolation.UpdatePath(c.path);
        EXPECT_TRUE(Near(interpolation.GetPosition(c.time), c.position)) << c.name;
    }
}

// Time 0.5 is asked again after 0.25 and 1.0, because an evaluation that reduced the stored points
// in place would get the second answer wrong.
TEST(PathInterpolationBezierTest, RepeatedQueriesInAnyOrderLeaveTheControlPointsAlone) {
    PathInterpolationBezier interpolation;
    interpolation.UpdatePath(kCubic);
    const struct {
        float time;
        glm::vec3 position;
    } queries[] = {{0.5f, {1.5f, 0, 2.25f}},
                   {0.25f, {0.46875f, 0, 1.6875f}},
                   {1.0f, {3, 0, 0}},
                   {0.5f, {1.5f, 0, 2.25f}},
                   {0.0f, {0, 0, 0}}};
    for (const auto& q : queries) EXPECT_TRUE(Near(interpolation.GetPosition(q.time), q.position)) << q.time;
    EXPECT_EQ(interpolation.Path(), kCubic);

    // Going from four points to three shows that nothing of the longer path stays behind.
    interpolation.UpdatePath(kQuadratic);
    EXPECT_EQ(interpolation.Path(), kQuadratic);
    EXPECT_TRUE(Near(interpolation.GetPosition(0.5f), {1.5f, 0, 0.5f}));
}

TEST(PathInterpolationBezierTest, FacingIsTheTangentAtTheLastEvaluatedPosition) {
    const struct {
        const char* name;
        std::vector<glm::vec3> path;
        float positionTime;
        float rotationTime;  // ignored: only the last position counts
        glm::vec3 facing;    // zero for the identity rotation
    } cases[] = {
        {"middle", kQuadratic, 0.5f, 0.5f, glm::normalize(glm::vec3(1, 0, 1))},
        {"its own time is ignored", kQuadratic, 0.5f, 0.0f, glm::normalize(glm::vec3(1, 0, 1))},
        {"end", kQuadratic, 1.0f, 1.0f, {0, 0, 1}},
        {"start", kQuadratic, 0.0f, 0.0f, {}},
        {"height counts", {{0, 0, 0}, {2, 2, 0}}, 0.5f, 0.5f, glm::normalize(glm::vec3(1, 1, 0))},
    };
    for (const auto& c : cases) {
        PathInterpolationBezier interpolation;
        interpolation.UpdatePath(c.path);
        // The result is dropped on purpose: the call makes the interpolator remember where it was
        // evaluated, and GetRotation answers from that.
        interpolation.GetPosition(c.positionTime);
        const glm::quat rotation = interpolation.GetRotation(c.rotationTime);
        // A rotated unit axis never has zero length, so the zero vector is free to mark the
        // identity rows.
        if (c.facing == glm::vec3(0.0f))
            EXPECT_TRUE(IsIdentity(rotation)) << c.name;
        else
            EXPECT_TRUE(Near(Facing(rotation), c.facing)) << c.name;
    }
}

TEST(PathInterpolationBezierTest, PathsOfFewerThanTwoPointsAnswerTheirOnlyPlace) {
    const glm::vec3 p{2, 1, 3};
    const struct {
        const char* name;
        std::vector<glm::vec3> path;
        glm::vec3 position;
    } cases[] = {{"empty", {}, {0, 0, 0}}, {"one point", {p}, p}};
    for (const auto& c : cases) {
        PathInterpolationBezier interpolation;
        interpolation.UpdatePath(c.path);
        // Times outside 0 to 1 are included because a longer path extrapolates there, while a lone
        // point must not move.
        for (float time : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) {
            EXPECT_TRUE(Near(interpolation.GetPosition(time), c.position)) << c.name << " at " << time;
            EXPECT_TRUE(IsIdentity(interpolation.GetRotation(time))) << c.name << " at " << time;
        }
        EXPECT_EQ(interpolation.Path(), c.path) << c.name;
    }
}

// UpdatePath is not called here, so the answers come from the default state.
TEST(PathInterpolationBezierTest, AFreshInterpolatorIsEmptyAndSafe) {
    PathInterpolationBezier interpolation;
    EXPECT_TRUE(interpolation.Path().empty());
    EXPECT_TRUE(Near(interpolation.GetPosition(0.5f), {0, 0, 0}));
    EXPECT_TRUE(IsIdentity(interpolation.GetRotation(0.5f)));
}

}  // namespace
