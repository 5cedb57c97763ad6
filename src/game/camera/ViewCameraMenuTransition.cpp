/*
 * Turns the generator's EndGenerate event into a request for the menu view, through one
 * subscription held from the first activation until destruction.
 */
#include "game/camera/ViewCameraMenuTransition.h"

void ViewCameraMenuTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // Activation can come more than once; the flag keeps the handler from being added again.
    if (_subscribed) return;
    _generator->EndGenerate.Subscribe(this, &ViewCameraMenuTransition::OnEndGenerate);
    _subscribed = true;
}

void ViewCameraMenuTransition::OnDestroyed() {
    // The generator may outlive this transition, and a raise must not reach a destroyed handler.
    if (GenerateEnvironment* generator = _generator.Get(); generator && _subscribed)
        generator->EndGenerate.Unsubscribe(this, &ViewCameraMenuTransition::OnEndGenerate);
}

// Can also run while the transition is deactivated, since the subscription stays.
void ViewCameraMenuTransition::OnEndGenerate() {
    SetNeed(true);
}

INK_REGISTER(ViewCameraMenuTransition)

void ViewCameraMenuTransition::Reflect(engine::FieldList<ViewCameraMenuTransition>& f) {
    f.Add("_generator", &ViewCameraMenuTransition::_generator);
}
