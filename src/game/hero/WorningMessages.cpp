/*
 * Answers each ResetDraw with a new warning under its own transform. The subscription lasts only
 * while the component is active, since the static event outlives it.
 */
#include "game/hero/WorningMessages.h"

#include "game/hero/PathDrawStateInPrimaryFlow.h"

using StateMachines::Humanoids::Character::State::PathDraw::PathDrawStateInPrimaryFlow;

namespace UI::Scenes::Main {

void WorningMessages::OnActivated() {
    PathDrawStateInPrimaryFlow::ResetDraw.Subscribe(this, &WorningMessages::OnResetDraw);
}

void WorningMessages::OnDeactivated() {
    PathDrawStateInPrimaryFlow::ResetDraw.Unsubscribe(this, &WorningMessages::OnResetDraw);
}

void WorningMessages::OnResetDraw() {
    _factory.Instantiate(*_worning, GetTransform());
}

}  // namespace UI::Scenes::Main

INK_REGISTER(UI::Scenes::Main::WorningMessages)

void UI::Scenes::Main::WorningMessages::Reflect(engine::FieldList<WorningMessages>& f) {
    // OnResetDraw dereferences this field without a check, hence Required.
    f.Add("_worning", &WorningMessages::_worning, engine::Required);
}
