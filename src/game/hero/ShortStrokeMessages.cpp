/*
 * Listens to the static DropDraw event while active and creates one message under its own
 * transform per dropped stroke. The event does not belong to this object, so the subscription has
 * to be given back on deactivation.
 */
#include "game/hero/ShortStrokeMessages.h"

#include "game/hero/PathDrawStateInPrimaryFlow.h"

using StateMachines::Humanoids::Character::State::PathDraw::PathDrawStateInPrimaryFlow;

namespace UI::Scenes::Main {

void ShortStrokeMessages::OnActivated() {
    PathDrawStateInPrimaryFlow::DropDraw.Subscribe(this, &ShortStrokeMessages::OnDropDraw);
}

void ShortStrokeMessages::OnDeactivated() {
    PathDrawStateInPrimaryFlow::DropDraw.Unsubscribe(this, &ShortStrokeMessages::OnDropDraw);
}

void ShortStrokeMessages::OnDropDraw() {
    // Without a template, the drop passes with no hint.
    if (Message* message = _message.Get()) _factory.Instantiate(*message, GetTransform());
}

}  // namespace UI::Scenes::Main

INK_REGISTER(UI::Scenes::Main::ShortStrokeMessages)

void UI::Scenes::Main::ShortStrokeMessages::Reflect(engine::FieldList<ShortStrokeMessages>& f) {
    f.Add("_message", &ShortStrokeMessages::_message);
}
