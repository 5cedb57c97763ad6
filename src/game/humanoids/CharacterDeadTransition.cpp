#include "game/humanoids/CharacterDeadTransition.h"

void CharacterDeadTransition::OnActivated() {
    // Need is taken from the health of this moment rather than kept from an earlier stay: a Need
    // left over from before a recovery would otherwise kill a living hero.
    const bool dead = _container->Health() <= 0.0f;
    SetNeed(dead);
    if (!dead) _container->ChangeValueHealth.Subscribe(this, &CharacterDeadTransition::OnChangeValueHealth);
}

void CharacterDeadTransition::OnDeactivated() {
    // Unsubscribing a handler that never subscribed removes nothing.
    if (HealthContainer* container = _container.Get())
        container->ChangeValueHealth.Unsubscribe(this, &CharacterDeadTransition::OnChangeValueHealth);
}

void CharacterDeadTransition::OnChangeValueHealth(float health) {
    SetNeed(health <= 0.0f);
}

INK_REGISTER(CharacterDeadTransition)

void CharacterDeadTransition::Reflect(engine::FieldList<CharacterDeadTransition>& f) {
    f.Add("_container", &CharacterDeadTransition::_container);
}
