#pragma once

#include "game/foundation/ITransition.h"

namespace StateMachines {

/// A transition strategy that watches something continuously; its owner calls Update() every
/// physics step while active.
class IUpdateableTransition : public ITransition {
public:
    virtual void Update() = 0;
};

}  // namespace StateMachines
