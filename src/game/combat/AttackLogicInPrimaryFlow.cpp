#include "game/combat/AttackLogicInPrimaryFlow.h"

#include "game/foundation/ColliderExtension.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/IDamageable.h"
#include "game/humanoids/IDisarmable.h"

void AttackLogicInPrimaryFlow::Enable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Subscribe(this, &AttackLogicInPrimaryFlow::OnAreaEnter);
}

void AttackLogicInPrimaryFlow::Disable() {
    if (Environment::Area* area = _area.Get())
        area->_areaEnter.Unsubscribe(this, &AttackLogicInPrimaryFlow::OnAreaEnter);
}

void AttackLogicInPrimaryFlow::OnAreaEnter(engine::Collider& other) {
    // Only what the touched object itself carries counts: a child collider of an enemy whose body
    // sits on the parent is not a hit.
    ColliderExtension::HandleComponent<IDamageable>(other, [&](IDamageable& damageable) {
        if (damageable.Tag() != NPC) return;
        if (!CanStrike(other)) return;
        DisableEnemyWeapons(other);
        PlayAnimation(other);
        damageable.ApplyDamage(_defaultDamage);
    });
}

void AttackLogicInPrimaryFlow::DisableEnemyWeapons(const engine::Collider& other) {
    ColliderExtension::HandleComponent<Body>(other, [](Body& body) {
        if (IDisarmable* attack = body.NpcAttack()) attack->DisableWeapons();
    });
}
