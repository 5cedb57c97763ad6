#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BulletMath.h"

INK_REGISTER(engine::BoxCollider)

void engine::BoxCollider::Reflect(FieldList<BoxCollider>& f) {
    f.Add("_center", &BoxCollider::_center).Add("_size", &BoxCollider::_size);
}

namespace engine {

namespace {
constexpr float kMinHalfExtent = 1e-4f;
}

void BoxCollider::SetCenter(const glm::vec3& center) {
    _center = center;
    ShapeChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    _size = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) {
    const glm::vec3 half = glm::max(glm::abs(_size * scale) * 0.5f, glm::vec3(kMinHalfExtent));
    auto box = std::make_unique<btBoxShape>(bullet::ToBt(half));
    // Bullet keeps a box's margin inside its extents; on a small box the default would round it off.
    box->setMargin(std::min(CONVEX_DISTANCE_MARGIN, 0.2f * std::min({half.x, half.y, half.z})));
    return box;
}

}  // namespace engine
