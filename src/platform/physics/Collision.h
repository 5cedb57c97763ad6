#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/core/Ref.h"
#include "platform/physics/ContactPoint.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// What a component learns about the other party when a collision begins or ends.
///
/// Handed to OnCollisionEnter/OnCollisionExit by reference; valid to copy and keep (its references
/// read as none once their targets are destroyed).
struct Collision {
    /// The other party's collider.
    Ref<Collider> collider;
    /// The other party's rigid body; none for a static collider.
    Ref<Rigidbody> rigidbody;
    /// The other party's velocity minus the receiver's, as they were before the step that made contact.
    glm::vec3 relativeVelocity{0.0f};
    /// Total impulse the solver applied to the receiver at the contact during the step.
    glm::vec3 impulse{0.0f};
    /// Number of valid entries in `contacts`; 0 when the collision ends.
    int contactCount = 0;
    std::array<ContactPoint, 4> contacts{};

    /// The other party's object and transform (nullptr once destroyed).
    GameObject* GetGameObject() const;
    Transform* GetTransform() const;
};

}  // namespace engine
