#pragma once

#include "game/foundation/PhysicalEnvironment.h"

/// A flow-aware object: the tag says which clock it runs in.
class IUsePhysicalFlow {
public:
    virtual ~IUsePhysicalFlow() = default;
    virtual PhysicalEnvironment::PhysicalFlow PhysicalFlow() const = 0;
    virtual void SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow flow) = 0;
};
