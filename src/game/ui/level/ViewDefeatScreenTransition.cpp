/*
 * Turns the hero's health into the transition's need, from activation to deactivation. Activation
 * judges the current health itself and subscribes to changes only while the hero is alive.
 */
#include "game/ui/level/ViewDefeatScreenTransition.h"

void ViewDefeatScreenTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    HealthContainer* health = _container->Character()->Body()->HealthContainer();
    if (health->Health() <= 0.0f) {
        SetNeed(true);
        return;
    }
    _health = health;
    health->ChangeValueHealth.Subscribe(this, &ViewDefeatScreenTransition::OnChangeValueHealth);
}

void ViewDefeatScreenTransition::OnDeactivated() {
    if (HealthContainer* health = _health.Get())
        health->ChangeValueHealth.Unsubscribe(this, &ViewDefeatScreenTransition::OnChangeValueHealth);
    _health.Reset();
}

void ViewDefeatScreenTransition::OnChangeValueHealth(float health) {
    // Works both ways: a report of 0 sets the need, and a later report of 5 withdraws it.
    SetNeed(health <= 0.0f);
}

INK_REGISTER(ViewDefeatScreenTransition)

void ViewDefeatScreenTransition::Reflect(engine::FieldList<ViewDefeatScreenTransition>& f) {
    f.Add("_container", &ViewDefeatScreenTransition::_container, engine::Required);
}
