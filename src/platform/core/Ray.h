#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A half line: where it starts and the unit direction it runs in.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    Ray() = default;
    /// The direction is normalised; a zero direction stays zero.
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin), direction(glm::length(direction) > 0.0f ? glm::normalize(direction) : direction) {}

    /// The point `distance` units along the ray.
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
