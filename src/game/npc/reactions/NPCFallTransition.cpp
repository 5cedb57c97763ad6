#include "game/npc/reactions/NPCFallTransition.h"

void NPCFallTransition::OnCreated() {
    if (const HealthContainer* container = _container.Get()) _health = container->Health();
}

void NPCFallTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    HealthContainer* container = _container.Get();
    if (!container) return;
    if (_health > container->Health()) {
        SetNeed(true);
        _health = container->Health();
        return;
    }
    container->ChangeValueHealth.Subscribe(this, &NPCFallTransition::OnChangeValueHealth);
}

void NPCFallTransition::OnDeactivated() {
    // Unsubscribing a handler that never subscribed removes nothing.
    if (HealthContainer* container = _container.Get())
        container->ChangeValueHealth.Unsubscribe(this, &NPCFallTransition::OnChangeValueHealth);
}

void NPCFallTransition::OnChangeValueHealth(float health) {
    // Healing is not remembered, so only a loss below the lowest health seen counts.
    if (health < _health) {
        SetNeed(true);
        _health = health;
    }
}

INK_REGISTER(NPCFallTransition)

void NPCFallTransition::Reflect(engine::FieldList<NPCFallTransition>& f) {
    f.Add("_container", &NPCFallTransition::_container);
}
