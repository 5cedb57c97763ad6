/*
 * Checks the box arithmetic of Bounds: overlap, growth, centre, extents and containment, with
 * edges counted as part of the box.
 */
#include <gtest/gtest.h>

#include "platform/core/Bounds.h"

using namespace engine;

namespace {

// Boxes meet when their ranges overlap or touch on all three axes, so a gap on one axis is enough
// to part them: 1.1 against 1 along x, or -0.1 against 0 along z. A box of zero thickness still
// counts.
TEST(BoundsTest, IntersectsWhenOverlappingOrTouchingOnEveryAxis) {
    const Bounds unit{{0, 0, 0}, {1, 1, 1}};
    struct Case {
        const char* what;
        Bounds other;
        bool intersects;
    };
    const Case cases[] = {
        {"overlapping", {{0.5f, 0.5f, 0.5f}, {2, 2, 2}}, true},
        {"inside", {{0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 0.8f}}, true},
        {"touching a face", {{1, 0, 0}, {2, 1, 1}}, true},
        {"apart along x only", {{1.1f, 0, 0}, {2, 1, 1}}, false},
        {"apart along z only", {{0, 0, -3}, {1, 1, -0.1f}}, false},
        {"a flat box through it", {{-1, 0.5f, -1}, {2, 0.5f, 2}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unit.Intersects(c.other), c.intersects) << c.what;
        // The test must give the same answer whichever box asks.
        EXPECT_EQ(c.other.Intersects(unit), c.intersects) << c.what << " (reversed)";
    }
}

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    // Size zero makes min and max both (1, 1, 1), so the growth below comes only from what is
    // added.
    Bounds b = Bounds::FromCenterSize({1, 1, 1}, {0, 0, 0});
    // Each axis moves on its own: x raises max to 3, y lowers min to -1, and z already fits.
    b.Encapsulate(glm::vec3(3, -1, 1));
    EXPECT_EQ(b.min, glm::vec3(1, -1, 1));
    EXPECT_EQ(b.max, glm::vec3(3, 1, 1));
    b.Encapsulate(Bounds{{0, 0, 0}, {2, 2, 2}});
    EXPECT_EQ(b.min, glm::vec3(0, -1, 0));
    EXPECT_EQ(b.max, glm::vec3(3, 2, 2));
    EXPECT_EQ(b.Center(), glm::vec3(1.5f, 0.5f, 1));
    // Extents are half the size: the box spans 3, 3 and 2, giving 1.5, 1.5 and 1.
    EXPECT_EQ(b.Extents(), glm::vec3(1.5f, 1.5f, 1));
    EXPECT_TRUE(b.Contains({3, 2, 2}));
    EXPECT_FALSE(b.Contains({3, 2.01f, 2}));
}

}  // namespace
