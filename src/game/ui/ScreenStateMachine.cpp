/*
 * Enables the state machine on the first frame rather than on creation.
 */
#include "game/ui/ScreenStateMachine.h"

void ScreenStateMachine::OnFirstFrame() {
    EnableStateMachine();
}

INK_REGISTER(ScreenStateMachine)
