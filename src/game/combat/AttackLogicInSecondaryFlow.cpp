/*
 * Lets the preview hero strike preview enemies. Each collider entering the attack area passes
 * three checks, on tag, health and layer, before the swing is played and the damage applied.
 */
#include "game/combat/AttackLogicInSecondaryFlow.h"

#include "game/foundation/ColliderExtension.h"
#include "game/humanoids/IDamageable.h"
#include "platform/core/GameObject.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"

void AttackLogicInSecondaryFlow::Enable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Subscribe(this, &AttackLogicInSecondaryFlow::OnAreaEnter);
}

void AttackLogicInSecondaryFlow::Disable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Unsubscribe(this, &AttackLogicInSecondaryFlow::OnAreaEnter);
}

void AttackLogicInSecondaryFlow::OnAreaEnter(engine::Collider& other) {
    ColliderExtension::HandleComponent<IDamageable>(other, [&](IDamageable& damageable) {
        if (damageable.Tag() != NPC) return;
        // Asked before the damage, because a killing blow would make the body count as fallen.
        if (!CanStrike(other)) return;
        // Comes before the swing, so an enemy on another layer gets neither animation nor damage.
        if (other.GetGameObject().Layer() != engine::World::Current().Settings().NameToLayer(Shadow)) return;
        PlayAnimation(other);
        damageable.ApplyDamage(_defaultDamage);
    });
}
