#pragma once

#include "game/foundation/ISavingParameters.h"
#include "platform/core/Component.h"

/// Which fall animation an enemy plays when it is hurt. A real enemy chooses once, when its fall
/// state is created, and keeps the choice for life; a preview copy takes it over.
class FallParameters : public engine::Component, public Interface::ISavingParameters {
    INK_OBJECT(FallParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<FallParameters>& f);

    /// The chosen animation, -1 while none is chosen.
    int CurrentAnimation() const { return _currentAnimation; }

    /// Chooses one of the fall animations at random unless one is chosen.
    void SetRandomParameters() override;
    void Reset() override { _currentAnimation = -1; }

private:
    int _numberAnimation = 0;
    int _currentAnimation = -1;
};
