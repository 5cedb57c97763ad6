/*
 * Checks path filtering both through the public Filter and step by step, mostly with tables of
 * input and expected points. The Castom filter only drops repeated neighbours, while Bezier chains
 * three steps: thinning the caller's list, cropping it to fewer points, then splitting the long
 * segments. Points are compared exactly, which works because the steps either keep points
 * untouched or insert midpoints that these inputs represent without rounding. Most cases lie on
 * the x axis, so a path reads as a list of numbers.
 */
#include "game/path/FilterPath.h"

#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "game/path/PathExpectations.h"

// The pipeline steps are private to FilterPath; this fixture is the one door tests have to them.
class FilterPathTest : public ::testing::Test {
protected:
    // Each TEST_F is a class derived from this fixture, and C++ friendship is not inherited, so
    // the tests reach the private steps through these forwarding methods. The reference is passed
    // on unchanged, which lets a test check that the very same list comes back.
    static std::vector<glm::vec3>& RemoveUnnecessary(std::vector<glm::vec3>& path) {
        return FilterPath::RemoveUnnecessary(path);
    }
    static std::vector<glm::vec3> CropePath(const std::vector<glm::vec3>& path) {
        return FilterPath::CropePath(path);
    }
    static std::vector<glm::vec3> SmoothingPath(const std::vector<glm::vec3>& path) {
        return FilterPath::SmoothingPath(path);
    }
};

namespace {

using path_test::OnXAxis;
using Type = Interpolation::TypeInterpolation;

TEST_F(FilterPathTest, CastomRemovesRepeatedNeighboursFromTheCallersListAndReturnsIt) {
    const glm::vec3 a{1, 2, 3}, b{4, 5, 6};
    const struct {
        const char* name;
        std::vector<glm::vec3> path;
        std::vector<glm::vec3> filtered;
    } cases[] = {
        {"runs of repeats", {a, a, a, b, b}, {a, b}},
        {"no repeats", {a, b, {7, 8, 9}}, {a, b, {7, 8, 9}}},
        {"a repeat that is not a neighbour stays", {a, b, a}, {a, b, a}},
        {"closer than 0.00001 is the same point", OnXAxis({0, 0.000009f}), OnXAxis({0})},
        {"exactly 0.00001 apart is not", OnXAxis({0, 0.00001f}), OnXAxis({0, 0.00001f})},
        {"height counts", {{0, 0, 0}, {0, 0.00002f, 0}}, {{0, 0, 0}, {0, 0.00002f, 0}}},
        // Each candidate is compared with the point kept before it, not with the one just removed.
        {"a slow creep", OnXAxis({0, 0.000006f, 0.000012f}), OnXAxis({0, 0.000012f})},
        {"one point", {a}, {a}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        // Filter edits the list it is given, so each case works on a copy and the table stays
        // intact. The result and the edited list are then both compared with the same expectation.
        std::vector<glm::vec3> path = c.path;
        EXPECT_EQ(FilterPath::Filter(path, Type::Castom), c.filtered) << c.name;
        EXPECT_EQ(path, c.filtered) << c.name;
    }
}

// Only points between the first and the last six can go. With eight points that leaves index 1
// alone: 0.5 is nearer than 1.0 to the kept 0 and is dropped. With twelve, indices 1 to 5 are
// open: 0.25, 0.5 and 0.75 go, 1 stays, and 1.25 goes for being 0.25 from 1. Seven points have no
// candidates, however close they lie.
TEST_F(FilterPathTest, RemoveUnnecessaryThinsInPlaceButKeepsTheFirstPointAndTheLastSix) {
    const struct {
        const char* name;
        std::vector<float> xs;
        std::vector<float> kept;
    } cases[] = {
        {"eight points 0.5 apart", {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f}, {0, 1, 1.5f, 2, 2.5f, 3, 3.5f}},
        // Removal compares later points with the same kept point until one is 1.0 away.
        {"twelve points 0.25 apart",
         {0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1.5f, 1.75f, 2, 2.25f, 2.5f, 2.75f},
         {0, 1, 1.5f, 1.75f, 2, 2.25f, 2.5f, 2.75f}},
        {"seven close points",
         {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f},
         {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}},
        {"exactly 1.0 apart is far enough", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {"one point", {4}, {4}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<glm::vec3> path = OnXAxis(c.xs);
        const std::vector<glm::vec3>& result = RemoveUnnecessary(path);
        // Compares addresses, not contents: the step has to return the caller's own list rather
        // than a copy.
        EXPECT_EQ(&result, &path) << c.name;
        EXPECT_EQ(path, OnXAxis(c.kept)) << c.name;
    }
}

// Ten points keep 1, 4 and 7 between the ends 0 and 9. When the last index is itself one of the
// every-third points, as 4 is for five points and 1 is for two, it appears once and is not added
// again as the end.
TEST_F(FilterPathTest, CropePathKeepsTheEndsAndEveryThirdPointFromIndexOne) {
    const struct {
        int count;
        std::vector<float> kept;  // the points are (i, 0, 0), so these are the kept indices
    } cases[] = {
        {10, {0, 1, 4, 7, 9}}, {5, {0, 1, 4}}, {3, {0, 1, 2}}, {2, {0, 1}}, {1, {0}}, {0, {}},
    };
    for (const auto& c : cases) {
        std::vector<float> xs;
        for (int i = 0; i < c.count; ++i) xs.push_back(static_cast<float>(i));
        EXPECT_EQ(CropePath(OnXAxis(xs)), OnXAxis(c.kept)) << c.count << " points";
    }
}

// A pass puts a midpoint into each segment longer than 1.0. From 0 to 4 the first pass gives 0, 2,
// 4 and the second 0, 1, 2, 3, 4, after which nothing is long enough to split. The diagonal to (2,
// 2, 0) is about 2.83 long, then 1.41, then 0.71, so it also ends in four parts.
TEST_F(FilterPathTest, SmoothingPathHalvesSegmentsLongerThanOneForFivePasses) {
    const struct {
        const char* name;
        std::vector<glm::vec3> path;
        std::vector<glm::vec3> smoothed;
    } cases[] = {
        {"stops once no segment is longer than 1.0", OnXAxis({0, 4}), OnXAxis({0, 1, 2, 3, 4})},
        {"a segment of exactly 1.0 stays whole", OnXAxis({0, 1}), OnXAxis({0, 1})},
        {"each segment on its own",
         {{0, 0, 0}, {4, 0, 0}, {4, 0, 1}},
         {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {4, 0, 1}}},
        {"midpoints in 3D",
         {{0, 0, 0}, {2, 2, 0}},
         {{0, 0, 0}, {0.5f, 0.5f, 0}, {1, 1, 0}, {1.5f, 1.5f, 0}, {2, 2, 0}}},
        {"one point", {{3, 1, 2}}, {{3, 1, 2}}},
        {"empty", {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SmoothingPath(c.path), c.smoothed) << c.name;

    // Five passes split a long segment into 32 parts and no more, however long the parts still are.
    std::vector<float> everyTwo;
    // Five halvings make 2^5 = 32 parts, so a length of 64 ends in 33 points 2 apart, still longer
    // than the limit of 1.0.
    for (int i = 0; i <= 32; ++i) everyTwo.push_back(2.0f * static_cast<float>(i));
    EXPECT_EQ(SmoothingPath(OnXAxis({0, 64})), OnXAxis(everyTwo));
}

TEST_F(FilterPathTest, BezierThinsTheCallersListThenReturnsItCroppedAndSmoothed) {
    const struct {
        const char* name;
        std::vector<float> xs;
        std::vector<float> thinned;
        std::vector<float> filtered;
    } cases[] = {
        // Thinned to 0, 1, 1.5, 2, 2.5, 3, 3.5; cropped to 0, 1, 2.5, 3.5; only 1 to 2.5 is split.
        {"a dense line",
         {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f},
         {0, 1, 1.5f, 2, 2.5f, 3, 3.5f},
         {0, 1, 1.75f, 2.5f, 3.5f}},
        {"two far points", {0, 4}, {0, 4}, {0, 1, 2, 3, 4}},
        {"empty", {}, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<glm::vec3> path = OnXAxis(c.xs);
        EXPECT_EQ(FilterPath::Filter(path, Type::Bezier), OnXAxis(c.filtered)) << c.name;
        // The caller's list shows the thinning alone; cropping and smoothing appear only in the
        // returned path. For the dense line that means seven points left in the list against five
        // returned.
        EXPECT_EQ(path, OnXAxis(c.thinned)) << c.name;
    }
}

}  // namespace
