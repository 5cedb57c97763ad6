#include "game/humanoids/HealthContainer.h"

void HealthContainer::SetHealth(float health) {
    _health = health;
    ChangeValueHealth.Raise(_health);
}

INK_REGISTER(HealthContainer)
