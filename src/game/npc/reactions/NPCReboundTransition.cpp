#include "game/npc/reactions/NPCReboundTransition.h"

void NPCReboundTransition::OnCreated() {
    if (const HealthContainer* container = _container.Get()) _reserveHealth = container->Health();
}

void NPCReboundTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    if (HealthContainer* container = _container.Get())
        container->ChangeValueHealth.Subscribe(this, &NPCReboundTransition::OnChangeValueHealth);
}

void NPCReboundTransition::OnDeactivated() {
    if (HealthContainer* container = _container.Get())
        container->ChangeValueHealth.Unsubscribe(this, &NPCReboundTransition::OnChangeValueHealth);
}

void NPCReboundTransition::OnChangeValueHealth(float health) {
    const float previous = _reserveHealth;
    _reserveHealth = health;
    if (health < previous) SetNeed(true);
}

INK_REGISTER(NPCReboundTransition)

void NPCReboundTransition::Reflect(engine::FieldList<NPCReboundTransition>& f) {
    f.Add("_container", &NPCReboundTransition::_container);
}
