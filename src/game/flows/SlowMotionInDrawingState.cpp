#include "game/flows/SlowMotionInDrawingState.h"

#include "game/foundation/PhysicalEnvironment.h"

void SlowMotionInDrawingState::OnActivated() {
    PhysicalEnvironment::SetMainFlow(
        {_degreeDeceleration, _degreeDeceleration * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

INK_REGISTER(SlowMotionInDrawingState)
