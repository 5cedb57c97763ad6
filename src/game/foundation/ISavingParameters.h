#pragma once

namespace Interface {

/// Behaviour parameters that can pick their random variant and be cleared again.
class ISavingParameters {
public:
    virtual ~ISavingParameters() = default;
    virtual void SetRandomParameters() = 0;
    virtual void Reset() = 0;
};

}  // namespace Interface
