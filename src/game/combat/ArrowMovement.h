#pragma once

#include "game/combat/Arrow.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Flies the arrow straight ahead at a constant height, `_speed` world units per second of its own
/// flow's time: it stands still in a frozen flow and flies on in the preview world's. It moves its
/// transform directly, at most one unit per physics step, with no rigid body to simulate.
class ArrowMovement : public engine::Component {
    INK_OBJECT(ArrowMovement, engine::Component)

public:
    static void Reflect(engine::FieldList<ArrowMovement>& f);

    /// One flight step of the current physics step's length.
    void Move();

    float Speed() const { return _speed; }

protected:
    /// A speed of 0 in data draws 3 or 4 for this arrow; copies keep the drawn value.
    void OnCreated() override;
    void OnPhysicsStep() override { Move(); }

private:
    engine::Ref<Arrow> _arrow;
    float _speed = 0.0f;
};
