#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// The nearest thing a ray met.
struct RaycastHit {
    glm::vec3 point{0.0f};
    /// Surface normal at the hit, facing the ray's origin side.
    glm::vec3 normal{0.0f};
    /// From the ray's origin to `point`.
    float distance = 0.0f;
    Ref<Collider> collider;

    /// The hit collider's transform, and the rigid body it belongs to (nullptr when none).
    Transform* GetTransform() const;
    Rigidbody* GetRigidbody() const;
};

}  // namespace engine
