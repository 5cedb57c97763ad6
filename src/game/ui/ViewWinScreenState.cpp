/*
 * Runs the win window and its music from a state: activation switches the playlist and opens the
 * window, and deactivation closes the window only.
 */
#include "game/ui/ViewWinScreenState.h"

#include "game/ui/ScreenFadeSpeed.h"

void ViewWinScreenState::SetPlaylist() {
    _music->PlayNewPlaylist(_playlist.Get(), true);
}

void ViewWinScreenState::OnActivated() {
    _music->PlayNewPlaylist(_playlist.Get(), true);
    // Open starts the fade and returns, so activation ends before the window is fully opaque.
    _screen->Open(ScreenFadeSpeed);
}

void ViewWinScreenState::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (WinScreen* screen = _screen.Get()) screen->Close(ScreenFadeSpeed);
}

INK_REGISTER(ViewWinScreenState)

void ViewWinScreenState::Reflect(engine::FieldList<ViewWinScreenState>& f) {
    f.Add("_screen", &ViewWinScreenState::_screen)
        .Add("_music", &ViewWinScreenState::_music)
        .Add("_playlist", &ViewWinScreenState::_playlist);
}
