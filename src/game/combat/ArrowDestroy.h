#pragma once

#include "game/combat/Arrow.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// Removes the arrow at its first contact, whatever it touched, or once it has flown `_lifeTime`
/// seconds of its own flow's time. A frozen arrow does not age; a preview copy starts at the age of
/// its real arrow.
class ArrowDestroy : public engine::Component {
    INK_OBJECT(ArrowDestroy, engine::Component)

public:
    static void Reflect(engine::FieldList<ArrowDestroy>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    /// Destruction waits for the end of the frame, so whatever else listens to the same contact
    /// (the damage) still runs.
    void OnTrigger(engine::Collider& collider);

    engine::Ref<Arrow> _arrow;
    float _lifeTime = 0.0f;
    float _time = 0.0f;
};
