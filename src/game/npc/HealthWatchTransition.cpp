/*
 * Listens to the health container while active, after first asking the subclass whether the
 * present health already fires the transition.
 */
#include "game/npc/HealthWatchTransition.h"

void HealthWatchTransition::OnActivated() {
    // The base activation runs first, so nothing it does can overwrite a SetNeed(true) made below.
    StateMachines::Transition::OnActivated();
    HealthContainer* container = _container.Get();
    if (!container) return;
    if (FiresOnActivation(container->Health())) {
        SetNeed(true);
        return;
    }
    container->ChangeValueHealth.Subscribe(this, &HealthWatchTransition::OnChangeValueHealth);
}

void HealthWatchTransition::OnDeactivated() {
    // Unsubscribing a handler that never subscribed removes nothing.
    if (HealthContainer* container = _container.Get())
        container->ChangeValueHealth.Unsubscribe(this, &HealthWatchTransition::OnChangeValueHealth);
}

// Subclasses override this to react to earlier health; otherwise the transition waits for the next
// change.
bool HealthWatchTransition::FiresOnActivation(float) {
    return false;
}

INK_REGISTER(HealthWatchTransition)

void HealthWatchTransition::Reflect(engine::FieldList<HealthWatchTransition>& f) {
    f.Add("_container", &HealthWatchTransition::_container);
}
