#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A capsule of total `Height` (caps included) and `Radius` along the local axis `Direction`
/// (0 x, 1 y, 2 z), centred at `Center`. The axis scale stretches the height, the larger of the
/// other two scales the radius.
class CapsuleCollider final : public Collider {
    INK_OBJECT(CapsuleCollider, Collider)

public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);
    float Height() const { return _height; }
    void SetHeight(float height);
    int Direction() const { return _direction; }
    void SetDirection(int axis);

    static void Reflect(FieldList<CapsuleCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCenter() const override { return _center; }

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
