/*
 * Asks for the drawing screen on either of two independent events, the hero's points being cleared
 * or the play button being clicked. Neither handler looks at the other's event, and neither sets
 * the need back to false. The subscriptions last from activation to deactivation.
 */
#include "game/ui/level/ViewDrawingScreenTransition.h"

void ViewDrawingScreenTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // The container must hold a hero by now, since its list is read without a check.
    _points = _characterContainer->Character()->PointContainer();
    _points->ClearContainer.Subscribe(this, &ViewDrawingScreenTransition::OnClearContainer);
    _button->ClickButton.Subscribe(this, &ViewDrawingScreenTransition::OnClickButton);
}

void ViewDrawingScreenTransition::OnDeactivated() {
    // On unloading the main scene either may already be gone.
    if (PointsContainer* points = _points.Get())
        points->ClearContainer.Unsubscribe(this, &ViewDrawingScreenTransition::OnClearContainer);
    if (ButtonPlay* button = _button.Get())
        button->ClickButton.Unsubscribe(this, &ViewDrawingScreenTransition::OnClickButton);
}

void ViewDrawingScreenTransition::OnClearContainer() {
    SetNeed(true);
}

void ViewDrawingScreenTransition::OnClickButton() {
    SetNeed(true);
}

INK_REGISTER(ViewDrawingScreenTransition)

void ViewDrawingScreenTransition::Reflect(engine::FieldList<ViewDrawingScreenTransition>& f) {
    f.Add("_characterContainer", &ViewDrawingScreenTransition::_characterContainer, engine::Required)
        .Add("_button", &ViewDrawingScreenTransition::_button);
}
