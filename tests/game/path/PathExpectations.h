#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace path_test {

/// Points within this of each other count as the same in expectations: far finer than any spacing used.
inline constexpr float kTolerance = 1e-5f;

inline std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

inline ::testing::AssertionResult Near(const glm::vec3& actual, const glm::vec3& expected) {
    if (std::isfinite(actual.x) && std::isfinite(actual.y) && std::isfinite(actual.z) &&
        std::abs(actual.x - expected.x) <= kTolerance && std::abs(actual.y - expected.y) <= kTolerance &&
        std::abs(actual.z - expected.z) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Text(actual) << " is not " << Text(expected);
}

inline ::testing::AssertionResult Near(const std::vector<glm::vec3>& actual,
                                       const std::vector<glm::vec3>& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << actual.size() << " points instead of " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        if (auto r = Near(actual[i], expected[i]); !r) return r << " at index " << i;
    return ::testing::AssertionSuccess();
}

/// Where a rotation points its forward axis (+z).
inline glm::vec3 Facing(const glm::quat& rotation) {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

inline ::testing::AssertionResult IsIdentity(const glm::quat& rotation) {
    if (std::abs(std::abs(rotation.w) - 1.0f) <= kTolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "w = " << rotation.w << ", not the identity";
}

/// Points (x, 0, 0) for each x, so a test can name points by their position on a line.
inline std::vector<glm::vec3> OnXAxis(const std::vector<float>& xs) {
    std::vector<glm::vec3> points;
    for (float x : xs) points.push_back({x, 0.0f, 0.0f});
    return points;
}

}  // namespace path_test
