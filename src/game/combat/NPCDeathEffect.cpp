/*
 * Follows the health of one enemy while active and turns its changes into an effect request and
 * then a vibration request. The health container is reached through the enemy's body, and a
 * missing link means nothing is subscribed.
 */
#include "game/combat/NPCDeathEffect.h"

#include <cmath>

#include "game/humanoids/Body.h"

namespace NPC::Effect {

::HealthContainer* NPCDeathEffect::Health() const {
    const NPCPrefab* npc = _npc.Get();
    const ::Body* body = npc ? npc->Body() : nullptr;
    return body ? body->HealthContainer() : nullptr;
}

void NPCDeathEffect::OnActivated() {
    if (::HealthContainer* health = Health())
        health->ChangeValueHealth.Subscribe(this, &NPCDeathEffect::OnChangeValueHealth);
}

void NPCDeathEffect::OnDeactivated() {
    if (::HealthContainer* health = Health())
        health->ChangeValueHealth.Unsubscribe(this, &NPCDeathEffect::OnChangeValueHealth);
}

void NPCDeathEffect::OnChangeValueHealth(float health) {
    // Values of 2 and 0 pass, -1 does not. NaN needs its own test because `NaN < 0` is false.
    if (std::isnan(health) || health < 0.0f) return;
    OutputtingEffect.Raise(_npc->Body()->GetTransform().Position());
    OutputtingVibrate.Raise();
}

}  // namespace NPC::Effect

INK_REGISTER(NPC::Effect::NPCDeathEffect)

void NPC::Effect::NPCDeathEffect::Reflect(engine::FieldList<NPCDeathEffect>& f) {
    f.Add("_npc", &NPCDeathEffect::_npc);
}
