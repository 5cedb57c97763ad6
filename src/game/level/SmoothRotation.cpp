/*
 * Nudges the transform on each physics step toward a goal set ahead of its present angles; the
 * goal moves along with it, so the turning goes on.
 */
#include "game/level/SmoothRotation.h"

#include <algorithm>

#include "game/foundation/QuaternionExtension.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Environment::Level {

void SmoothRotation::OnPhysicsStep() {
    engine::Transform& transform = GetTransform();
    const glm::quat target = engine::Transform::FromEuler(transform.LocalEulerAngles() + _rotation);
    // With a 0.02 s step and a speed of 0.5 the fraction is 0.01, so 10 degrees in `_rotation`
    // gives about 0.1 degree per step. The clamp keeps a high speed from overshooting the goal.
    const float fraction = std::clamp(engine::Time::FixedDeltaTime() * _speed, 0.0f, 1.0f);
    transform.SetRotation(QuaternionExtension::Nlerp(transform.Rotation(), target, fraction));
}

}  // namespace Environment::Level

INK_REGISTER(Environment::Level::SmoothRotation)

void Environment::Level::SmoothRotation::Reflect(engine::FieldList<SmoothRotation>& f) {
    f.Add("_speed", &SmoothRotation::_speed).Add("_rotation", &SmoothRotation::_rotation);
}
