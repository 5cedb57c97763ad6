#include "game/ui/ViewPathFollowState.h"

#include "game/ui/ScreenFadeSpeed.h"

void ViewPathFollowState::OnActivated() {
    _screen->Open(ScreenFadeSpeed);
}

void ViewPathFollowState::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (PathFollowScreen* screen = _screen.Get()) screen->Close(ScreenFadeSpeed);
}

INK_REGISTER(ViewPathFollowState)

void ViewPathFollowState::Reflect(engine::FieldList<ViewPathFollowState>& f) {
    f.Add("_screen", &ViewPathFollowState::_screen);
}
