/*
 * Checks the ranges, the edge cases and the repeatability of the random numbers. The generator is
 * shared by the whole process, so the fixture seeds it with 0 before and after each test, which
 * makes the draws the same on every run whatever the test order.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(0); }
    void TearDown() override { Random::Seed(0); }
};

TEST_F(RandomTest, IntegersStayInTheirHalfOpenRange) {
    struct Case {
        int min, max;
    };
    // The last case spans 2^32 - 1 values, more than an int can hold, so computing max - min in
    // int would overflow.
    for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{10, 17}, Case{INT_MIN, INT_MAX}}) {
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
        }
    }
}

TEST_F(RandomTest, SmallIntegerRangesReachEveryValue) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::Range(-3, 4));
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST_F(RandomTest, EmptyRangesGiveTheMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty and gives its first argument, for integers and floats
    // alike.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
    EXPECT_EQ(Random::Range(1.5f, -2.0f), 1.5f);
}

TEST_F(RandomTest, FloatsCoverTheirClosedRange) {
    struct Case {
        float min, max;
    };
    // Near 100 a float moves in steps of about 0.0000076, so the last range has only some 131
    // steps, and careless rounding could easily land outside it.
    for (const Case c : {Case{0.0f, 1.0f}, Case{-2.5f, 2.5f}, Case{100.0f, 100.001f}}) {
        // Starting each at the opposite end lets the draws pull them apart; both must come within
        // 1% of their own end.
        float lowest = c.max, highest = c.min;
        for (int i = 0; i < 5000; ++i) {
            const float value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LE(value, c.max);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        const float span = c.max - c.min;
        EXPECT_LT(lowest, c.min + 0.01f * span);
        EXPECT_GT(highest, c.max - 0.01f * span);
    }
}

// Takes 16 numbers, integers and floats in turn, so the sequence covers both overloads drawing
// from one generator. A double holds either kind exactly, so whole vectors can be compared with
// ==.
std::vector<double> Draws() {
    std::vector<double> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(Random::Range(0, 1000));
        draws.push_back(Random::Range(-1.0f, 1.0f));
    }
    return draws;
}

TEST_F(RandomTest, SameSeedSameSequence) {
    Random::Seed(1234);
    const auto first = Draws();
    Random::Seed(1234);
    EXPECT_EQ(Draws(), first);
    Random::Seed(1235);
    EXPECT_NE(Draws(), first);
}

// Replays recorded on one machine must replay the same on every other, so the numbers drawn for a
// seed may never change.
TEST_F(RandomTest, SeedZeroDrawsTheRecordedNumbers) {
    // The order of draws is part of the record: the float below is the seventh number after
    // seeding, so adding or dropping a draw before it changes what it must be.
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Random::Range(0, 100));
    EXPECT_EQ(draws, (std::vector<int>{44, 39, 33, 60, 63, 79}));
    EXPECT_FLOAT_EQ(Random::Range(0.0f, 1.0f), 0.544883192f);
}

}  // namespace
}  // namespace engine
