#pragma once

#include "platform/physics/Collider.h"

namespace engine {

/// A box of `Size`, centred at `Center` in the object's local space, scaled with the object.
class BoxCollider final : public Collider {
    INK_OBJECT(BoxCollider, Collider)

public:
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return _size; }
    void SetSize(const glm::vec3& size);

    static void Reflect(FieldList<BoxCollider>& f);

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) override;
    glm::vec3 ShapeCenter() const override { return _center; }

private:
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
};

}  // namespace engine
