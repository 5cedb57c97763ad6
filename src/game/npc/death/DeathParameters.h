#pragma once

#include "game/foundation/ISavingParameters.h"
#include "platform/core/Component.h"

/// Which death animation an enemy plays. A real enemy chooses when its death state is created; a
/// preview copy takes the choice over, so both die the same way.
class DeathParameters : public engine::Component, public Interface::ISavingParameters {
    INK_OBJECT(DeathParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<DeathParameters>& f);

    /// The chosen animation's number.
    float Value() const { return _value; }

    /// Chooses one of the death animations at random.
    void SetRandomParameters() override;
    void Reset() override { _value = -1.0f; }

private:
    int _numberAnimation = 0;
    float _value = 0.0f;
};
