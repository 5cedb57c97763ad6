/*
 * Keeps a label and an event in step with the number of enemies whose health is above zero.
 * Activation subscribes to the living enemies and counts them; a health value of zero or less
 * renews the subscriptions and recounts, and deactivation drops them. Each pass walks from the
 * container to the enemy list again, and a missing link on the way gives an empty list, hence a
 * count of 0.
 */
#include "game/ui/level/KillCounter.h"

#include <string>

#include "game/humanoids/HealthContainer.h"
#include "game/level/LevelContainer.h"

namespace {

HealthContainer* HealthOf(const engine::Ref<NPCPrefab>& enemy) {
    const NPCPrefab* npc = enemy.Get();
    const Body* body = npc ? npc->Body() : nullptr;
    return body ? body->HealthContainer() : nullptr;
}

}  // namespace

void KillCounter::OnCreated() {
    _container = LevelContainer::Instance();
}

void KillCounter::OnActivated() {
    SubscriptionEvent();
    SetCounter(GetNumberAliveNPC());
}

void KillCounter::OnDeactivated() {
    UnsubscriptionEvent();
}

const std::vector<engine::Ref<NPCPrefab>>& KillCounter::Enemies() const {
    // Static because a reference is returned: the empty list has to outlive the call.
    static const std::vector<engine::Ref<NPCPrefab>> none;
    const LevelContainer* container = _container.Get();
    const LevelPrefab* level = container ? container->Level() : nullptr;
    const NPCContainer* npc = level ? level->NPCContainer() : nullptr;
    return npc ? npc->NPC() : none;
}

int KillCounter::GetNumberAliveNPC() const {
    int alive = 0;
    for (const engine::Ref<NPCPrefab>& enemy : Enemies())
        if (const HealthContainer* health = HealthOf(enemy); health && health->Health() > 0.0f) ++alive;
    return alive;
}

void KillCounter::SetCounter(int value) {
    // Stored before the event is raised, so a listener that calls Value() reads the same number it
    // was passed.
    _value = value;
    if (engine::Text* label = _counter.Get()) label->SetText(std::to_string(value));
    ChangeValueInCounter.Raise(value);
}

void KillCounter::SubscriptionEvent() {
    // The dead are not watched: a hit on a fallen body changes no count.
    for (const engine::Ref<NPCPrefab>& enemy : Enemies())
        if (HealthContainer* health = HealthOf(enemy); health && health->Health() > 0.0f)
            health->ChangeValueHealth.Subscribe(this, &KillCounter::OnChangeValueHealth);
}

// Does not filter by health as subscribing does: an enemy that has just died is at zero but still
// holds its subscription.
void KillCounter::UnsubscriptionEvent() {
    for (const engine::Ref<NPCPrefab>& enemy : Enemies())
        if (HealthContainer* health = HealthOf(enemy))
            health->ChangeValueHealth.Unsubscribe(this, &KillCounter::OnChangeValueHealth);
}

void KillCounter::OnChangeValueHealth(float health) {
    // A hit that leaves some health, say 3 down to 1, cannot change the count.
    if (health > 0.0f) return;
    // The raise under way still reaches the old list; the new one applies from the next raise.
    UnsubscriptionEvent();
    SubscriptionEvent();
    SetCounter(GetNumberAliveNPC());
}

INK_REGISTER(KillCounter)

void KillCounter::Reflect(engine::FieldList<KillCounter>& f) {
    f.Add("_counter", &KillCounter::_counter);
}
