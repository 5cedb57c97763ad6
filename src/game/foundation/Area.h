#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/Collider.h"

namespace Environment {

/// A trigger volume that reports what enters it and what stays in it, for whoever listens: the
/// hero's attack, the ink bonus's pickup radius, the destroying volume. It needs a trigger collider
/// on its own object.
///
/// Notifications come from the physics step for every trigger contact of the object, so on an
/// object that also carries a rigid body's solid collider they include what touches that one.
class Area : public engine::Component {
    INK_OBJECT(Area, engine::Component)

public:
    /// A collider entered the trigger.
    engine::Event<void(engine::Collider&)> _areaEnter;
    /// A collider is still inside, raised every physics step.
    engine::Event<void(engine::Collider&)> _areaStay;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

}  // namespace Environment
