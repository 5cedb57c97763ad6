#pragma once

#include "platform/core/Component.h"

namespace Environment::Physic {

/// Holder of the flow record; the component itself carries nothing.
class StructureOfPhysicalFlow : public engine::Component {
    INK_OBJECT(StructureOfPhysicalFlow, engine::Component)

public:
    /// One clock of the game: flow-aware code multiplies its movement by TimeScale and advances its
    /// physics by FixedDeltaTime.
    struct PhysicalFlow {
        float TimeScale = 0.0f;
        float FixedDeltaTime = 0.0f;

        static void ReflectRecord(engine::RecordFields<PhysicalFlow>& f);

        friend bool operator==(const PhysicalFlow&, const PhysicalFlow&) = default;
    };
};

}  // namespace Environment::Physic
