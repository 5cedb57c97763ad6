#pragma once

#include "game/foundation/StateMachine.h"

/// The screen flow of a level; it starts itself on its first frame.
class ScreenStateMachine : public StateMachine {
    INK_OBJECT(ScreenStateMachine, StateMachine)

protected:
    void OnFirstFrame() override;
};
