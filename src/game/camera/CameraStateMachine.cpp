/*
 * Switches the state machine on once, from the first-frame hook.
 */
#include "game/camera/CameraStateMachine.h"

void CameraStateMachine::OnFirstFrame() {
    EnableStateMachine();
}

INK_REGISTER(CameraStateMachine)
