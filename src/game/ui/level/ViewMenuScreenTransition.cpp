/*
 * Turns the generator's EndGenerate event into the need for the menu screen. Activation does not
 * ask whether generation is already over, so the subscription has to be in place before the event
 * is raised.
 */
#include "game/ui/level/ViewMenuScreenTransition.h"

void ViewMenuScreenTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    _generator->EndGenerate.Subscribe(this, &ViewMenuScreenTransition::OnEndGenerate);
}

void ViewMenuScreenTransition::OnDeactivated() {
    // On unloading the main scene the generator may already be gone.
    if (GenerateEnvironment* generator = _generator.Get())
        generator->EndGenerate.Unsubscribe(this, &ViewMenuScreenTransition::OnEndGenerate);
}

void ViewMenuScreenTransition::OnEndGenerate() {
    SetNeed(true);
}

INK_REGISTER(ViewMenuScreenTransition)

void ViewMenuScreenTransition::Reflect(engine::FieldList<ViewMenuScreenTransition>& f) {
    f.Add("_generator", &ViewMenuScreenTransition::_generator);
}
