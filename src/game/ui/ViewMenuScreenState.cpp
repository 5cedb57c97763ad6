/*
 * Shows the menu window while its state is active: activation starts the fade-in and then the
 * playlist, and deactivation starts the fade-out.
 */
#include "game/ui/ViewMenuScreenState.h"

#include "game/ui/ScreenFadeSpeed.h"

void ViewMenuScreenState::SetPlaylist() {
    _music->PlayNewPlaylist(_playlist.Get(), true);
}

void ViewMenuScreenState::OnActivated() {
    _screen->Open(ScreenFadeSpeed);
    // The same call as in SetPlaylist, so a change to one usually belongs in the other.
    _music->PlayNewPlaylist(_playlist.Get(), true);
}

void ViewMenuScreenState::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (MenuScreen* screen = _screen.Get()) screen->Close(ScreenFadeSpeed);
}

INK_REGISTER(ViewMenuScreenState)

void ViewMenuScreenState::Reflect(engine::FieldList<ViewMenuScreenState>& f) {
    f.Add("_screen", &ViewMenuScreenState::_screen)
        .Add("_music", &ViewMenuScreenState::_music)
        .Add("_playlist", &ViewMenuScreenState::_playlist);
}
