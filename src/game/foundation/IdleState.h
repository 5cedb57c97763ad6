#pragma once

#include "game/foundation/State.h"

/// A state that does nothing but wait for its transitions.
class IdleState : public StateMachines::State {
    INK_OBJECT(IdleState, StateMachines::State)
};
