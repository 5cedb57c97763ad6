#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

namespace engine {

/// One copy of a mesh in an instanced draw: where it is, and how its normals turn (the inverse
/// transpose of the model matrix, so stretched shapes stay lit right).
struct GlInstance {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};
};

}  // namespace engine
