/*
 * Reads and writes the game's three clocks. Each setter raises its flow's event first and stores
 * afterwards, so a listener that reads the flow back still gets the old record. Main lives in the
 * engine's own time settings, while the other two live in static records.
 */
#include "game/foundation/PhysicalEnvironment.h"

#include "platform/core/Time.h"

using Environment::Physic::StructureOfPhysicalFlow;

StructureOfPhysicalFlow::PhysicalFlow PhysicalEnvironment::MainFlow() {
    return {engine::Time::TimeScale(), engine::Time::FixedDeltaTime()};
}

void PhysicalEnvironment::SetMainFlow(const StructureOfPhysicalFlow::PhysicalFlow& r) {
    ChangeMainFlow.Raise(r);
    engine::Time::SetTimeScale(r.TimeScale);
    // Shrinking the step with the scale keeps the number of physics steps per real second.
    engine::Time::SetFixedDeltaTime(DefaultValueFixedDeltaTime * engine::Time::TimeScale());
}

void PhysicalEnvironment::SetPrimaryFlow(const StructureOfPhysicalFlow::PhysicalFlow& r) {
    ChangePrimaryFlow.Raise(r);
    _primaryFlow.TimeScale = r.TimeScale;
    // The step is derived from the scale and r.FixedDeltaTime is not stored: with a default step
    // of 0.02, a scale of 0.5 stores 0.01 and a scale of 0 stores 0.
    _primaryFlow.FixedDeltaTime = DefaultValueFixedDeltaTime * r.TimeScale;
}

void PhysicalEnvironment::SetSecodaryFlow(const StructureOfPhysicalFlow::PhysicalFlow& r) {
    ChangeSecondaryFlow.Raise(r);
    _secodaryFlow.TimeScale = r.TimeScale;
    _secodaryFlow.FixedDeltaTime = DefaultValueFixedDeltaTime * r.TimeScale;
}

StructureOfPhysicalFlow::PhysicalFlow PhysicalEnvironment::GetFlow(PhysicalFlow type) {
    switch (type) {
    case PhysicalFlow::Secondary:
        return _secodaryFlow;
    case PhysicalFlow::Primary:
        return _primaryFlow;
    default:
        return MainFlow();
    }
}

// Returned by reference, so that subscribing and unsubscribing act on the shared static event.
engine::Event<void(const StructureOfPhysicalFlow::PhysicalFlow&)>&
PhysicalEnvironment::GetChangeEventFlow(PhysicalFlow type) {
    switch (type) {
    case PhysicalFlow::Secondary:
        return ChangeSecondaryFlow;
    case PhysicalFlow::Primary:
        return ChangePrimaryFlow;
    default:
        return ChangeMainFlow;
    }
}

void PhysicalEnvironment::OnCreated() {
    // A new main scene starts from whatever clock the engine runs now; no listener is told.
    DefaultValueFixedDeltaTime = engine::Time::FixedDeltaTime();
    // Written directly instead of through the setters, which would raise the change events.
    ResetFlow(_primaryFlow);
    ResetFlow(_secodaryFlow);
}

void PhysicalEnvironment::ResetFlow(StructureOfPhysicalFlow::PhysicalFlow& flow) {
    flow = MainFlow();
}

INK_REGISTER(PhysicalEnvironment)
