#pragma once

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// The points p with dot(normal, p) + distance = 0; the normal points to the positive side.
struct Plane {
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float distance = 0.0f;

    Plane() = default;
    Plane(const glm::vec3& normal, float distance) : normal(normal), distance(distance) {}
    /// The plane through `point` facing `normal` (normalised here).
    static Plane FromNormalAndPoint(const glm::vec3& normal, const glm::vec3& point) {
        const glm::vec3 n = glm::normalize(normal);
        return Plane(n, -glm::dot(n, point));
    }

    /// Signed distance: positive on the side the normal points to.
    float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }
};

}  // namespace engine
