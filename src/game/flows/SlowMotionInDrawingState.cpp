/*
 * Entering the state writes the Main flow directly, not through SlowMotion, but by the same rule:
 * one factor sets the time scale and multiplies the default step.
 */
#include "game/flows/SlowMotionInDrawingState.h"

#include "game/foundation/PhysicalEnvironment.h"

void SlowMotionInDrawingState::OnActivated() {
    PhysicalEnvironment::SetMainFlow(
        {_degreeDeceleration, _degreeDeceleration * PhysicalEnvironment::DefaultValueFixedDeltaTime});
}

INK_REGISTER(SlowMotionInDrawingState)

void SlowMotionInDrawingState::Reflect(engine::FieldList<SlowMotionInDrawingState>& f) {
    f.Add("_degreeDeceleration", &SlowMotionInDrawingState::_degreeDeceleration);
}
