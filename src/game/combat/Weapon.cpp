/*
 * Passes trigger contacts on as WeaponCollision while the weapon is active, leaving the damage to
 * whoever listens.
 */
#include "game/combat/Weapon.h"

#include "platform/core/GameObject.h"

void Weapon::OnCreated() {
    _collider = GetGameObject().GetComponent<engine::Collider>();
}

void Weapon::OnTriggerEnter(engine::Collider& other) {
    if (_isActive) WeaponCollision.Raise(*this, other);
}

INK_REGISTER(Weapon)

void Weapon::Reflect(engine::FieldList<Weapon>& f) {
    f.Add("_demage", &Weapon::_demage);
}
