#pragma once

#include <vector>

#include "game/combat/Weapon.h"
#include "game/humanoids/IDisarmable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

class NPCPrefab;

/// Decides whether a touch of one of an enemy's weapons is a hit. It hurts the hero only while an
/// attack is open (the attack animation opens and closes it through the events "StartAttack" and
/// "EndAttack"), only for a real enemy, never for a preview copy, only while the animator plays a
/// state tagged "Attack", and only while the enemy is alive; each open attack lands at most one
/// hit. It sits on the enemy's body object, where the animator calls it.
class NPCAttack : public engine::Component, public IDisarmable {
    INK_OBJECT(NPCAttack, engine::Component)

public:
    static void Reflect(engine::FieldList<NPCAttack>& f);

    /// The tag of the hero's body.
    static constexpr const char* Character = "Character";
    /// The animator state tag of attack animations.
    static constexpr const char* Attack = "Attack";

    /// Opens an attack.
    void StartAttack() { _isAttack = true; }
    /// Closes the attack.
    void FinishAttack() { _isAttack = false; }
    /// Closes the attack and switches every weapon off for good: the hero struck this enemy.
    void DisableWeapons() override;

protected:
    void OnCreated() override;
    /// The only place where the weapons are switched on.
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void EnableWeapons();
    bool ReadyToAttack() const;
    void OnWeaponCollision(Weapon& weapon, engine::Collider& other);

    engine::Ref<NPCPrefab> _npc;
    std::vector<engine::Ref<Weapon>> _weapons;
    // Not copied: a preview copy starts with its attack closed.
    bool _isAttack = false;
};
