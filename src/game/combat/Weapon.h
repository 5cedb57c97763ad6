#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

/// An enemy's melee weapon: a trigger collider on its sword or fist. It only reports what it
/// touches while it is switched on; the enemy's NPCAttack decides whether a touch is a hit.
class Weapon : public engine::Component {
    INK_OBJECT(Weapon, engine::Component)

public:
    static void Reflect(engine::FieldList<Weapon>& f);

    /// This weapon and the collider it touched.
    engine::Event<void(Weapon&, engine::Collider&)> WeaponCollision;

    /// The damage of one hit.
    float Damage() const { return _demage; }
    /// Touches are reported from now on.
    void EnableTrigger() { _isActive = true; }
    /// Touches are ignored from now on.
    void DisableTrigger() { _isActive = false; }

protected:
    // Only swords and hands are weapons of their own.
    Weapon() = default;

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    float _demage = 0.0f;
    engine::Ref<engine::Collider> _collider;
    // Not copied: a preview copy's weapons start off until its NPCAttack's first frame.
    bool _isActive = false;
};
