#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace Environment::Level {

/// A prop that keeps turning slowly about the axes of `_rotation`, about `_rotation` x `_speed`
/// degrees per second. It turns by the engine's own physics step, so it goes on turning at the
/// same pace while the player draws and the world's flows are slowed.
class SmoothRotation : public engine::Component {
    INK_OBJECT(SmoothRotation, engine::Component)

public:
    static void Reflect(engine::FieldList<SmoothRotation>& f);

    void SetSpeed(float speed) { _speed = speed; }
    void SetRotation(const glm::vec3& rotation) { _rotation = rotation; }

protected:
    void OnPhysicsStep() override;

private:
    float _speed = 0.0f;
    glm::vec3 _rotation{0.0f};
};

}  // namespace Environment::Level
