#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// An axis-aligned box given by its lowest and highest corners (`Bounds{min, max}`); its centre,
/// half sizes (extents) and size are derived.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    /// The box of this full size around `center`.
    static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size);

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    /// Points on the surface count as inside.
    bool Contains(const glm::vec3& p) const {
        return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
    }

    /// Grows the box just enough to hold the point.
    void Encapsulate(const glm::vec3& point);
    /// Grows the box just enough to hold the other box.
    void Encapsulate(const Bounds& other);
    /// Grows the size by `amount` on every axis (half of it on each side).
    void Expand(float amount);
    /// Touching counts as intersecting.
    bool Intersects(const Bounds& other) const;

    /// The smallest axis-aligned box holding this box after the affine `matrix` (rotation, scale,
    /// translation) is applied to it.
    Bounds Transformed(const glm::mat4& matrix) const;
};

}  // namespace engine
