#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/physics/RaycastHit.h"

namespace engine {

class Collider;

/// Game-facing physics queries and settings of the current world.
class Physics {
public:
    /// Every layer but "Ignore Raycast" (layer 2), which exists to be left out of rays.
    static constexpr uint32_t DefaultRaycastLayers = ~(1u << 2);
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    /// Whether a query meets trigger colliders.
    enum class QueryTriggers { Hit, Ignore };

    /// Casts a ray from `origin` along `direction` (any length) up to `maxDistance`; on a hit fills
    /// `hit` with the nearest collider whose object's layer is in `layerMask` (bit i = layer i) and
    /// returns true. A box, sphere or capsule around the origin is not hit. Colliders changed
    /// since the last step are seen as they are now.
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                        RaycastHit& hit, uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Hit);

    /// Makes the two colliders pass through each other without collisions or trigger notifications
    /// (`ignore` false undoes it). Lasts until either collider is destroyed.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);

    static glm::vec3 Gravity();
    static void SetGravity(const glm::vec3& gravity);
};

}  // namespace engine
