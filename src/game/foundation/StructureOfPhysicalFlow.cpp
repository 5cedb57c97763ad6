/*
 * Registers the holder component and lists the flow record's two fields by name for reflection.
 */
#include "game/foundation/StructureOfPhysicalFlow.h"

INK_REGISTER(Environment::Physic::StructureOfPhysicalFlow)

void Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow::ReflectRecord(
    engine::RecordFields<PhysicalFlow>& f) {
    f.Add<&PhysicalFlow::TimeScale>("TimeScale").Add<&PhysicalFlow::FixedDeltaTime>("FixedDeltaTime");
}
