/*
 * Entering the state derives the Primary flow's physics step from its time scale, so a scale of 1
 * gives exactly the default step.
 */
#include "game/flows/BostSecondaryFlowState.h"

#include "game/foundation/PhysicalEnvironment.h"

void BostSecondaryFlowState::OnActivated() {
    PhysicalEnvironment::SetPrimaryFlow(
        {_timeScale, _timeScale * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

INK_REGISTER(BostSecondaryFlowState)

void BostSecondaryFlowState::Reflect(engine::FieldList<BostSecondaryFlowState>& f) {
    f.Add("_timeScale", &BostSecondaryFlowState::_timeScale);
}
