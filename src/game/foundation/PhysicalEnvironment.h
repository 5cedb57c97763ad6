#pragma once

#include "game/foundation/StructureOfPhysicalFlow.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

/// The game's three clocks. Main is the engine's global clock; Primary (the real world) and
/// Secondary (the preview world) are records that flow-aware code applies itself. All data is
/// static: it outlives scene reloads, and each new PhysicalEnvironment re-captures the engine clock.
class PhysicalEnvironment : public engine::Component {
    INK_OBJECT(PhysicalEnvironment, engine::Component)

public:
    /// The flow tag carried by flow-aware objects.
    enum class PhysicalFlow { Main = 0, Primary = 1, Secondary = 2 };

    /// Listeners receive the record being written, before it is stored.
    static inline engine::Event<void(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow&)>
        ChangeMainFlow;
    static inline engine::Event<void(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow&)>
        ChangePrimaryFlow;
    static inline engine::Event<void(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow&)>
        ChangeSecondaryFlow;

    /// The engine's normal fixed physics step, captured at creation.
    static inline float DefaultValueFixedDeltaTime = 0.02f;

    /// {engine time scale, engine fixed step}.
    static Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow MainFlow();
    /// Sets the engine time scale to r.TimeScale and the engine fixed step to the default step
    /// scaled by it.
    static void SetMainFlow(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& r);

    static Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow PrimaryFlow() { return _primaryFlow; }
    /// Stores r.TimeScale and the default step scaled by it; r.FixedDeltaTime only reaches listeners.
    static void SetPrimaryFlow(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& r);

    static Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow SecodaryFlow() { return _secodaryFlow; }
    static void SetSecodaryFlow(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& r);

    /// Secondary and Primary give their records; any other tag the Main record.
    static Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow GetFlow(PhysicalFlow type);
    /// The change event of that flow (Main for any other tag), for subscribing and unsubscribing.
    static engine::Event<void(const Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow&)>&
    GetChangeEventFlow(PhysicalFlow type);

protected:
    void OnCreated() override;

private:
    static void ResetFlow(Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow& flow);

    static inline Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow _primaryFlow{1.0f, 0.02f};
    static inline Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow _secodaryFlow{1.0f, 0.02f};
};
