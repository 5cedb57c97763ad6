#pragma once

#include "game/foundation/StateMachine.h"

/// Scales the engine clock; it runs only while an owner has started it.
class SlowMotionStateMachine : public StateMachine {
    INK_OBJECT(SlowMotionStateMachine, StateMachine)
};
