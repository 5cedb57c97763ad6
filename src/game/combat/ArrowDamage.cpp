/*
 * Passes an arrow's contacts on as damage. While active it listens to the Trigger event of the
 * arrow it refers to, looks for an IDamageable on the touched object and compares tags before
 * applying `_damage`.
 */
#include "game/combat/ArrowDamage.h"

#include "game/foundation/SceneObjectExtension.h"
#include "game/humanoids/IDamageable.h"

void ArrowDamage::OnActivated() {
    if (Arrow* arrow = _arrow.Get()) arrow->Trigger.Subscribe(this, &ArrowDamage::OnCillision);
}

void ArrowDamage::OnDeactivated() {
    if (Arrow* arrow = _arrow.Get()) arrow->Trigger.Unsubscribe(this, &ArrowDamage::OnCillision);
}

void ArrowDamage::OnCillision(engine::Collider& collider) {
    SceneObjectExtension::HandleComponent<IDamageable>(collider.GetGameObject(),
                                                       [this](IDamageable& damageable) {
                                                           // With the default "Character", a receiver tagged
                                                           // "NPC" fails the comparison and loses nothing.
                                                           if (damageable.Tag() == _targetTag)
                                                               damageable.ApplyDamage(_damage);
                                                       });
}

INK_REGISTER(ArrowDamage)

void ArrowDamage::Reflect(engine::FieldList<ArrowDamage>& f) {
    f.Add("_arrow", &ArrowDamage::_arrow)
        .Add("_targetTag", &ArrowDamage::_targetTag)
        .Add("_damage", &ArrowDamage::_damage);
}
