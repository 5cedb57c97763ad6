#pragma once

#include "game/foundation/StateMachine.h"

/// Slows and restores the real world's flow; it starts itself on its first frame.
class PrimaryFlowStateMachine : public StateMachine {
    INK_OBJECT(PrimaryFlowStateMachine, StateMachine)

protected:
    void OnFirstFrame() override;
};
