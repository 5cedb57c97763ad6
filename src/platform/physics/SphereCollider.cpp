/*
 * Builds a Bullet sphere from the radius and scale; changing the centre or radius reports a shape
 * change.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

INK_REGISTER(engine::SphereCollider)

void engine::SphereCollider::Reflect(FieldList<SphereCollider>& f) {
    f.Add("_center", &SphereCollider::_center).Add("_radius", &SphereCollider::_radius);
}

namespace engine {

void SphereCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) {
    // Absolute values let mirrored scales work: radius 0.5 under scale (1, -3, 2) gives 1.5. The
    // floor keeps a zero radius or scale from making an empty sphere.
    const float s = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return std::make_unique<btSphereShape>(std::max(std::abs(_radius) * s, 1e-4f));
}

}  // namespace engine
