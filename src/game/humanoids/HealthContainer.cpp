#include "game/humanoids/HealthContainer.h"

void HealthContainer::SetHealth(float health) {
    _health = health;
    ChangeValueHealth.Raise(_health);
}

INK_REGISTER(HealthContainer)

void HealthContainer::Reflect(engine::FieldList<HealthContainer>& f) {
    // Scene data, and copied with the object: a preview copy starts as hurt as its original.
    f.Add("_health", &HealthContainer::_health);
}
