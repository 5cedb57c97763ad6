/*
 * Requests the play look on whichever comes first: the menu window closing, or a finger lifting as
 * reported by either touch area of the drawing screen. The three subscriptions are made on
 * activation and removed on deactivation, and the handlers only set the need flag.
 */
#include "game/picture/ViewPostProsessingInGameTransition.h"

namespace StateMachines::PostProsessing::Transition {

void ViewPostProsessingInGameTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    // Both screens and both touch areas must exist by now, since nothing here checks them.
    _menuScreen->CloseWindow.Subscribe(this, &ViewPostProsessingInGameTransition::OnCloseWindow);
    _drawingScreen->InputRange()->TouchUp.Subscribe(this, &ViewPostProsessingInGameTransition::OnTouchUp);
    _drawingScreen->InputScreen()->TouchUp.Subscribe(this, &ViewPostProsessingInGameTransition::OnTouchUp);
}

void ViewPostProsessingInGameTransition::OnDeactivated() {
    // On unloading the main scene the screens may already be gone.
    if (MenuScreen* menu = _menuScreen.Get())
        menu->CloseWindow.Unsubscribe(this, &ViewPostProsessingInGameTransition::OnCloseWindow);
    if (DrawingScreen* drawing = _drawingScreen.Get()) {
        // A screen that is still present does not prove that its areas are, so each one is tested
        // on its own.
        if (UITouchArea* range = drawing->InputRange())
            range->TouchUp.Unsubscribe(this, &ViewPostProsessingInGameTransition::OnTouchUp);
        if (UITouchArea* screen = drawing->InputScreen())
            screen->TouchUp.Unsubscribe(this, &ViewPostProsessingInGameTransition::OnTouchUp);
    }
}

void ViewPostProsessingInGameTransition::OnCloseWindow() {
    SetNeed(true);
}

// One handler serves both areas; it takes the position because TouchUp passes one, but where the
// finger lifted makes no difference.
void ViewPostProsessingInGameTransition::OnTouchUp(const glm::vec3&) {
    SetNeed(true);
}

}  // namespace StateMachines::PostProsessing::Transition

INK_REGISTER(StateMachines::PostProsessing::Transition::ViewPostProsessingInGameTransition)

void StateMachines::PostProsessing::Transition::ViewPostProsessingInGameTransition::Reflect(
    engine::FieldList<ViewPostProsessingInGameTransition>& f) {
    f.Add("_menuScreen", &ViewPostProsessingInGameTransition::_menuScreen)
        .Add("_drawingScreen", &ViewPostProsessingInGameTransition::_drawingScreen);
}
