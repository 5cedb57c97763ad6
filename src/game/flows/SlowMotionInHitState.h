#pragma once

#include "game/foundation/State.h"

/// A place in the slow-motion machine for a slowed clock on hits; entering it changes nothing.
class SlowMotionInHitState : public StateMachines::State {
    INK_OBJECT(SlowMotionInHitState, StateMachines::State)
};
