/*
 * Checks the distance between two points whose differences are 3, 4 and 12: 9 + 16 + 144 = 169, so
 * 13.
 */
#include <gtest/gtest.h>

#include "game/foundation/VectorExtension.h"

namespace {

TEST(VectorExtensionTest, DistanceCountsEveryAxisAndIsSymmetric) {
    const glm::vec3 a{1, 2, 3}, b{4, 6, 15};
    EXPECT_FLOAT_EQ(VectorExtension::Distance(a, b), 13.0f);
    EXPECT_FLOAT_EQ(VectorExtension::Distance(b, a), 13.0f);
    EXPECT_FLOAT_EQ(VectorExtension::Distance(a, a), 0.0f);
}

}  // namespace
