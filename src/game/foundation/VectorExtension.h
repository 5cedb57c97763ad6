#pragma once

#include <glm/vec3.hpp>

class VectorExtension {
public:
    VectorExtension() = delete;

    /// Straight-line distance in 3D, height included.
    static float Distance(const glm::vec3& pointOne, const glm::vec3& pointTwo);
};
