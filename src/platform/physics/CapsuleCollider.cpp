/*
 * Turns a centre, radius, height and axis into a Bullet capsule. The setters store raw values and
 * report the change through ShapeChanged; out-of-range numbers are dealt with only in CreateShape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <btBulletCollisionCommon.h>

INK_REGISTER(engine::CapsuleCollider)

void engine::CapsuleCollider::Reflect(FieldList<CapsuleCollider>& f) {
    f.Add("_center", &CapsuleCollider::_center)
        .Add("_radius", &CapsuleCollider::_radius)
        .Add("_height", &CapsuleCollider::_height)
        .Add("_direction", &CapsuleCollider::_direction);
}

namespace engine {

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    _direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) {
    // The setter and the reflected field accept any integer, so an axis of 7 is treated as 2 (z)
    // here.
    const int axis = std::clamp(_direction, 0, 2);
    const glm::vec3 s = glm::abs(scale);
    // Radius 0.5 and height 2 along y at scale (1, 2, 3) give radial 3, radius 1.5 and a cylinder
    // of 4 - 3 = 1. A height below two radii leaves cylinder 0, a sphere.
    const float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float radius = std::max(std::abs(_radius) * radial, 1e-4f);
    // Bullet measures the height between the two cap centres.
    const float cylinder = std::max(std::abs(_height) * s[axis] - 2.0f * radius, 0.0f);
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

}  // namespace engine
