#include "game/npc/death/NPCDeathTransition.h"

void NPCDeathTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    HealthContainer* container = _container.Get();
    if (!container) return;
    if (container->Health() <= 0.0f) {
        SetNeed(true);
        return;
    }
    container->ChangeValueHealth.Subscribe(this, &NPCDeathTransition::OnChangeValueHealth);
}

void NPCDeathTransition::OnDeactivated() {
    if (HealthContainer* container = _container.Get())
        container->ChangeValueHealth.Unsubscribe(this, &NPCDeathTransition::OnChangeValueHealth);
}

void NPCDeathTransition::OnChangeValueHealth(float health) {
    if (health <= 0.0f) SetNeed(true);
}

INK_REGISTER(NPCDeathTransition)

void NPCDeathTransition::Reflect(engine::FieldList<NPCDeathTransition>& f) {
    f.Add("_container", &NPCDeathTransition::_container);
}
