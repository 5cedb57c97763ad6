#include "game/npc/reactions/NPCFallTransition.h"

void NPCFallTransition::OnCreated() {
    if (const HealthContainer* container = _container.Get()) _health = container->Health();
}

bool NPCFallTransition::FiresOnActivation(float health) {
    if (_health <= health) return false;
    _health = health;
    return true;
}

void NPCFallTransition::OnChangeValueHealth(float health) {
    // Healing is not remembered, so only a loss below the lowest health seen counts.
    if (health < _health) {
        SetNeed(true);
        _health = health;
    }
}

INK_REGISTER(NPCFallTransition)
