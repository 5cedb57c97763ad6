/*
 * Entering the state writes one field to the Primary flow twice, as time scale and as physics step
 * factor: 0.5 halves both.
 */
#include "game/flows/BoostPrimaryFlowState.h"

#include "game/foundation/PhysicalEnvironment.h"

void BoostPrimaryFlowState::OnActivated() {
    PhysicalEnvironment::SetPrimaryFlow(
        {_timeScale, _timeScale * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

INK_REGISTER(BoostPrimaryFlowState)

void BoostPrimaryFlowState::Reflect(engine::FieldList<BoostPrimaryFlowState>& f) {
    f.Add("_timeScale", &BoostPrimaryFlowState::_timeScale);
}
