/*
 * Asks for the play view by two routes: the menu's CloseWindow event, heard only between
 * activation and deactivation, and a check after each frame.
 */
#include "game/camera/ViewCameraDrawingTransition.h"

#include "platform/core/GameObject.h"

void ViewCameraDrawingTransition::OnActivated() {
    StateMachines::Transition::OnActivated();
    _screen->CloseWindow.Subscribe(this, &ViewCameraDrawingTransition::OnCloseWindow);
}

void ViewCameraDrawingTransition::OnDeactivated() {
    // On unloading the main scene the menu may already be gone.
    if (MenuScreen* screen = _screen.Get())
        screen->CloseWindow.Unsubscribe(this, &ViewCameraDrawingTransition::OnCloseWindow);
}

void ViewCameraDrawingTransition::OnAfterFrame() {
    // Both tests are needed: a preview copy means the camera is still wanted there, and an active
    // menu object means the menu has not gone yet.
    if (!_container->Character() && !_screen->GetGameObject().ActiveSelf()) SetNeed(true);
}

void ViewCameraDrawingTransition::OnCloseWindow() {
    SetNeed(true);
}

INK_REGISTER(ViewCameraDrawingTransition)

void ViewCameraDrawingTransition::Reflect(engine::FieldList<ViewCameraDrawingTransition>& f) {
    f.Add("_container", &ViewCameraDrawingTransition::_container)
        .Add("_screen", &ViewCameraDrawingTransition::_screen);
}
