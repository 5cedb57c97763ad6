/*
 * Forwards static calls to the PhysicsWorld of the current World and keeps no state of its own.
 * The system is looked up on each call, so a change of current world takes effect at once.
 */
#include "platform/physics/Physics.h"

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
PhysicsWorld& Current() {
    return World::Current().GetSystem<PhysicsWorld>();
}
}  // namespace

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, RaycastHit& hit,
                      uint32_t layerMask, QueryTriggers triggers) {
    // The enum narrows to a flag here: Hit passes true, Ignore false, which makes the ray skip
    // triggers.
    return Current().Raycast(origin, direction, maxDistance, hit, layerMask, triggers == QueryTriggers::Hit);
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    Current().IgnoreCollision(a, b, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    return Current().IsIgnoring(a, b);
}

glm::vec3 Physics::Gravity() {
    return Current().Gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    Current().SetGravity(gravity);
}

}  // namespace engine
