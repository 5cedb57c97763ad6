#pragma once

/// Strategy object of a state component: what the state does in one flow.
class IState {
public:
    virtual ~IState() = default;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
};
