#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

/// The hero's ink, in world units of path it can still draw; every write is announced so the gauge
/// follows it.
class InkContainer : public engine::Component {
    INK_OBJECT(InkContainer, engine::Component)

public:
    /// The new ink, after it is stored.
    engine::Event<void(float)> ChangeValueInk;

    static void Reflect(engine::FieldList<InkContainer>& f);

    float Ink() const { return _ink; }
    /// Stores `ink` and raises ChangeValueInk, also when the value is unchanged.
    void SetInk(float ink);

private:
    float _ink = 0.0f;
};
