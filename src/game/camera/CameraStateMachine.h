#pragma once

#include "game/foundation/StateMachine.h"

/// The camera's views; it starts itself on its first frame.
class CameraStateMachine : public StateMachine {
    INK_OBJECT(CameraStateMachine, StateMachine)

protected:
    void OnFirstFrame() override;
};
