#include "game/combat/Shield.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

void Shield::Drop() {
    if (engine::Collider* collider = _collider.Get()) collider->SetIsTrigger(false);
    // Dropped twice (a preview copy re-entering its state) it keeps the body it already has.
    if (!GetGameObject().GetComponent<engine::Rigidbody>()) GetGameObject().AddComponent<engine::Rigidbody>();
}

INK_REGISTER(Shield)

void Shield::Reflect(engine::FieldList<Shield>& f) {
    f.Add("_collider", &Shield::_collider);
}
