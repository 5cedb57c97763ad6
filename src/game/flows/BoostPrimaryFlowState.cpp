#include "game/flows/BoostPrimaryFlowState.h"

#include "game/foundation/PhysicalEnvironment.h"

void BoostPrimaryFlowState::OnActivated() {
    PhysicalEnvironment::SetPrimaryFlow(
        {_timeScale, _timeScale * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

INK_REGISTER(BoostPrimaryFlowState)
