/*
 * Entering the state shrinks the Primary flow's physics step along with its time scale: 0.25 gives
 * a quarter of the default step.
 */
#include "game/flows/SlowingPrimaryFlowState.h"

#include "game/foundation/PhysicalEnvironment.h"

void SlowingPrimaryFlowState::OnActivated() {
    PhysicalEnvironment::SetPrimaryFlow(
        {_timeScale, _timeScale * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

INK_REGISTER(SlowingPrimaryFlowState)

void SlowingPrimaryFlowState::Reflect(engine::FieldList<SlowingPrimaryFlowState>& f) {
    f.Add("_timeScale", &SlowingPrimaryFlowState::_timeScale);
}
