#pragma once

#include "game/combat/AttackLogic.h"

/// The real hero hits every enemy body whose collider enters its attack volume, once per entry, and
/// disarms it, so an enemy that is struck can't finish its own blow.
class AttackLogicInPrimaryFlow : public AttackLogic {
public:
    using AttackLogic::AttackLogic;

    void Enable() override;
    void Disable() override;

private:
    void OnAreaEnter(engine::Collider& other);
    /// Switches off the weapons of the enemy whose body `other` belongs to, if it fights with any.
    static void DisableEnemyWeapons(const engine::Collider& other);
};
