#pragma once

#include "game/foundation/IState.h"

/// A state strategy that also wants a per-frame call from its owner.
class IUpdateableState : public IState {
public:
    virtual void Update() = 0;
};
