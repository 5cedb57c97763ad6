/*
 * The first frame calls EnableStateMachine, so no owner has to.
 */
#include "game/flows/PrimaryFlowStateMachine.h"

void PrimaryFlowStateMachine::OnFirstFrame() {
    EnableStateMachine();
}

INK_REGISTER(PrimaryFlowStateMachine)
