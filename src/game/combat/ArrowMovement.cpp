/*
 * Moves an arrow along its own forward direction, one short step per physics step, scaled by its
 * flow's time.
 */
#include "game/combat/ArrowMovement.h"

#include <algorithm>

#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void ArrowMovement::OnCreated() {
    if (_speed == 0.0f) _speed = static_cast<float>(engine::Random::Range(3, 5));
}

void ArrowMovement::Move() {
    const Arrow* arrow = _arrow.Get();
    if (!arrow) return;
    const auto flow = PhysicalEnvironment::GetFlow(arrow->PhysicalFlow());
    // With a fixed step of 0.02, speed 4 and TimeScale 1 this gives 0.08 units. The lower bound
    // keeps a negative product from moving the arrow backwards.
    const float step = std::clamp(engine::Time::FixedDeltaTime() * _speed * flow.TimeScale, 0.0f, 1.0f);
    engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec3 forward = transform.Forward();
    // Height is kept, so a tilted arrow covers less ground: a forward of (0, 0.6, 0.8) turns 0.08
    // into 0.064.
    transform.SetPosition({position.x + forward.x * step, position.y, position.z + forward.z * step});
}

INK_REGISTER(ArrowMovement)

void ArrowMovement::Reflect(engine::FieldList<ArrowMovement>& f) {
    f.Add("_arrow", &ArrowMovement::_arrow).Add("_speed", &ArrowMovement::_speed);
}
