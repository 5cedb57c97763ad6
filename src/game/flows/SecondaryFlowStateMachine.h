#pragma once

#include "game/foundation/StateMachine.h"

/// Runs and stops the preview world's flow; it starts itself on its first frame.
class SecondaryFlowStateMachine : public StateMachine {
    INK_OBJECT(SecondaryFlowStateMachine, StateMachine)

protected:
    void OnFirstFrame() override;
};
