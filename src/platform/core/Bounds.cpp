#include "platform/core/Bounds.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    const glm::vec3 half = glm::abs(size) * 0.5f;
    return Bounds{center - half, center + half};
}

void Bounds::Encapsulate(const glm::vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

void Bounds::Expand(float amount) {
    const glm::vec3 half(amount * 0.5f);
    const glm::vec3 center = Center();
    // Shrinking stops at a flat box rather than turning it inside out.
    min = glm::min(min - half, center);
    max = glm::max(max + half, center);
}

bool Bounds::Intersects(const Bounds& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
}

Bounds Bounds::Transformed(const glm::mat4& matrix) const {
    // Each world extent is the sum of the absolute contributions of the local extents, so the eight
    // corners never need to be visited.
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(Center(), 1.0f));
    const glm::vec3 local = Extents();
    glm::vec3 extents(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) extents[row] += std::abs(matrix[col][row]) * local[col];
    return Bounds{center - extents, center + extents};
}

}  // namespace engine
