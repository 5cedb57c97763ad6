#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A sphere of `Radius` at `Center`; the object's largest scale axis scales the radius.
class SphereCollider final : public Collider {
    INK_OBJECT(SphereCollider, Collider)

public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

    static void Reflect(FieldList<SphereCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCenter() const override { return _center; }

private:
    glm::vec3 _center{0.0f};
    float _radius = 0.5f;
};

}  // namespace engine
