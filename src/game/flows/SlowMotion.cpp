/*
 * Scales the Main flow's time and physics step together: 0.5 halves both.
 */
#include "game/flows/SlowMotion.h"

#include "game/foundation/PhysicalEnvironment.h"

void SlowMotion::SetSlowing(float v) {
    PhysicalEnvironment::SetMainFlow({v, PhysicalEnvironment::DefaultValueFixedDeltaTime * v});
}

INK_REGISTER(SlowMotion)
