/*
 * Ties the defeat window and its playlist to a state: activation switches the music and then
 * starts the window's fade-in, while deactivation starts the fade-out.
 */
#include "game/ui/ViewDefeatScreenState.h"

#include "game/ui/ScreenFadeSpeed.h"

void ViewDefeatScreenState::SetPlaylist() {
    _music->PlayNewPlaylist(_playlist.Get(), true);
}

void ViewDefeatScreenState::OnActivated() {
    _music->PlayNewPlaylist(_playlist.Get(), true);
    _screen->Open(ScreenFadeSpeed);
}

// Closes only the window; the playlist set on activation is left as it is.
void ViewDefeatScreenState::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (DefeatScreen* screen = _screen.Get()) screen->Close(ScreenFadeSpeed);
}

INK_REGISTER(ViewDefeatScreenState)

void ViewDefeatScreenState::Reflect(engine::FieldList<ViewDefeatScreenState>& f) {
    f.Add("_screen", &ViewDefeatScreenState::_screen)
        .Add("_music", &ViewDefeatScreenState::_music)
        .Add("_playlist", &ViewDefeatScreenState::_playlist);
}
