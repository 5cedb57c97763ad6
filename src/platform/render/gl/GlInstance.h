#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

/// One copy of a mesh in an instanced draw: where it is, how its normals turn (the inverse
/// transpose of the model matrix, so stretched shapes stay lit right), and the colour its material's
/// is multiplied by (the renderer's base colour for a tinting material, else white). Carrying the
/// tint per instance lets renderers of different colours that share one material stay in one draw.
struct GlInstance {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};
    glm::vec4 tint{1.0f};
};

}  // namespace engine
