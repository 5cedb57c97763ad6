#include "game/combat/Crossbow.h"

#include "game/humanoids/Humanoid.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"

Arrow* Crossbow::Shot() {
    const Arrow* prefab = _arrowPrefab.Get();
    const engine::Transform* muzzle = _pointShot.Get();
    if (!prefab || !muzzle) return nullptr;
    Arrow* arrow = engine::Instantiate(*prefab, muzzle->Position(), muzzle->Rotation(), nullptr);
    // The template belongs to the real world; a shot of an enemy's preview copy must stay in the
    // preview, or drawing a path would leave real arrows behind that hurt the real hero. Tagged
    // Secondary before its first frame, the arrow turns itself into a copy there.
    const Humanoid* shooter = GetGameObject().GetComponentInParent<Humanoid>();
    if (arrow && shooter && shooter->PhysicalFlow() == PhysicalEnvironment::PhysicalFlow::Secondary)
        arrow->SetPhysicalFlow(PhysicalEnvironment::PhysicalFlow::Secondary);
    return arrow;
}

INK_REGISTER(Crossbow)

void Crossbow::Reflect(engine::FieldList<Crossbow>& f) {
    f.Add("_arrowPrefab", &Crossbow::_arrowPrefab).Add("_pointShot", &Crossbow::_pointShot);
}
