/*
 * Reflects the melee tuning and draws the pending attack animation.
 */
#include "game/npc/attack/AttackParameters.h"

#include "platform/core/Random.h"

void AttackParameters::Reflect(engine::FieldList<AttackParameters>& f) {
    f.Add("_numberAnimation", &AttackParameters::_numberAnimation)
        .Add("_minDistanceToAttack", &AttackParameters::_minDistanceToAttack)
        .Add("_speedAim", &AttackParameters::_speedAim)
        .Add("_currentAnimation", &AttackParameters::_currentAnimation, engine::CopiedOnly);
}

void AttackParameters::SetRandomParameters() {
    // A value of 0 or more is a pending choice, so repeated calls keep it until Reset puts -1
    // back.
    if (_currentAnimation < 0) _currentAnimation = engine::Random::Range(0, _numberAnimation);
}

INK_REGISTER(AttackParameters)
