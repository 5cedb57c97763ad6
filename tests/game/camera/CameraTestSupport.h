/*
 * Helpers for component tests: one writes a named field through its type's reflected loader, the
 * other compares vectors axis by axis within a tolerance.
 */
#pragma once

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/LoadContext.h"
#include "platform/core/TypeInfo.h"

namespace camera_test {

/// Sets a scene-data field the way a scene file would.
template <class C>
void LoadField(C& component, const char* name, const nlohmann::json& value) {
    const engine::FieldInfo* field = C::StaticType().FindField(name);
    // A fatal failure here returns from this helper only; the calling test runs on with the field
    // unset.
    ASSERT_NE(field, nullptr) << name;
    engine::LoadContext context;
    std::string error;
    ASSERT_TRUE(field->Load(component, value, context, error)) << error;
}

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace camera_test
