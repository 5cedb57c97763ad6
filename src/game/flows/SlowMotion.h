#pragma once

#include "platform/core/Component.h"

/// Sets the pace of the engine's global clock, and with it the frame delta and the physics step.
class SlowMotion : public engine::Component {
    INK_OBJECT(SlowMotion, engine::Component)

public:
    /// Writes {v, normal step × v} to the Main flow.
    void SetSlowing(float v);
};
