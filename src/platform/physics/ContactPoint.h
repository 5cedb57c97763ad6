#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// One point where two colliders touch, as seen by the object that receives the notification.
struct ContactPoint {
    glm::vec3 point{0.0f};
    /// Points out of the other collider, towards the receiving one.
    glm::vec3 normal{0.0f};
    /// Distance between the surfaces at this point; negative while they overlap.
    float separation = 0.0f;
};

}  // namespace engine
