/*
 * Compares each reported health with the last one kept, seeded at creation, and requests the
 * transition only on a drop.
 */
#include "game/npc/reactions/NPCReboundTransition.h"

void NPCReboundTransition::OnCreated() {
    if (const HealthContainer* container = _container.Get()) _reserveHealth = container->Health();
}

void NPCReboundTransition::OnChangeValueHealth(float health) {
    const float previous = _reserveHealth;
    _reserveHealth = health;
    if (health < previous) SetNeed(true);
}

INK_REGISTER(NPCReboundTransition)
