#pragma once

#include "platform/core/Event.h"

namespace StateMachines {

/// Strategy object of a transition component; it tells its owner whether the transition should
/// fire through ChangeValueTransition.
class ITransition {
public:
    virtual ~ITransition() = default;

    engine::Event<void(bool)> ChangeValueTransition;

    virtual void Enable() = 0;
    virtual void Disable() = 0;
};

}  // namespace StateMachines
