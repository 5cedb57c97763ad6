#pragma once

#include "game/foundation/ISavingParameters.h"
#include "platform/core/Component.h"

/// An enemy's melee tuning and its pending choice of attack animation. The choice is kept from the
/// start of the aim until the animation plays, and is copied into a preview copy, so a copy made
/// during the aim shows the blow the real enemy will strike.
class AttackParameters : public engine::Component, public Interface::ISavingParameters {
    INK_OBJECT(AttackParameters, engine::Component)

public:
    static void Reflect(engine::FieldList<AttackParameters>& f);

    /// The reach within which the attack starts.
    float MinDistanceToAttack() const { return _minDistanceToAttack; }
    /// The inverse of the aim's duration, in seconds of flow time.
    float SpeedAim() const { return _speedAim; }
    /// How many attack animations the animator offers, numbered from 0.
    int NumberAnimation() const { return _numberAnimation; }
    /// The chosen animation, -1 while none is chosen.
    int CurrentAnimation() const { return _currentAnimation; }

    /// Chooses an animation at random unless one is pending.
    void SetRandomParameters() override;
    void Reset() override { _currentAnimation = -1; }

private:
    int _numberAnimation = 0;
    float _minDistanceToAttack = 0.0f;
    float _speedAim = 0.0f;
    int _currentAnimation = -1;
};
