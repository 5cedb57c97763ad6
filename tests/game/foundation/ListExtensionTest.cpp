/*
 * Checks three list helpers: one fills a list with zero vectors, one measures a path through
 * points and one returns a reversed copy.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/vec3.hpp>

#include "game/foundation/ListExtension.h"

namespace {

TEST(ListExtensionTest, FillingReplacesTheListByOneZeroPerWholeNumberBelowTheLength) {
    // The count is the length rounded up, because 0 is counted too: below 3.2 lie 0, 1, 2 and 3,
    // so 4 entries, but below 3.0 only three. Zero and negative lengths empty the list.
    const struct {
        float lenght;
        std::size_t count;
    } cases[] = {{3.0f, 3}, {3.2f, 4}, {2.5f, 3}, {0.0f, 0}, {-1.0f, 0}};
    for (const auto& c : cases) {
        std::vector<glm::vec3> list{{1, 2, 3}, {4, 5, 6}};
        ListExtension::Filling(list, c.lenght);
        EXPECT_EQ(list, std::vector<glm::vec3>(c.count, glm::vec3(0.0f))) << c.lenght;
    }
}

TEST(ListExtensionTest, DistanceIsTheLengthOfThePolyline) {
    // The first path is 5 for the 3-4-5 step plus 12 along z, so 17. Fewer than two points form no
    // segment and give 0.
    const struct {
        std::vector<glm::vec3> points;
        float distance;
    } cases[] = {
        {{{0, 0, 0}, {3, 4, 0}, {3, 4, 12}}, 17.0f},
        {{{0, 0, 0}, {0, 5, 0}, {0, 0, 0}}, 10.0f},  // height counts, and going back adds up
        {{{2, 2, 2}}, 0.0f},
        {{}, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(ListExtension::Distance(c.points), c.distance);
}

TEST(ListExtensionTest, FlipReversesIntoANewListAndLeavesTheSourceAlone) {
    const struct {
        std::vector<int> list;
        std::vector<int> flipped;
    } cases[] = {{{1, 2, 3}, {3, 2, 1}}, {{1, 2}, {2, 1}}, {{7}, {7}}, {{}, {}}};
    for (const auto& c : cases) {
        const std::vector<int> source = c.list;
        EXPECT_EQ(ListExtension::Flip(source), c.flipped);
        EXPECT_EQ(source, c.list);
    }
}

}  // namespace
