/*
 * Enables itself on its first frame, independently of the Primary machine.
 */
#include "game/flows/SecondaryFlowStateMachine.h"

void SecondaryFlowStateMachine::OnFirstFrame() {
    EnableStateMachine();
}

INK_REGISTER(SecondaryFlowStateMachine)
