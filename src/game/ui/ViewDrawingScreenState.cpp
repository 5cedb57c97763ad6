/*
 * Opens the drawing window and then starts its playlist when the state is activated, and fades the
 * window out when it is deactivated.
 */
#include "game/ui/ViewDrawingScreenState.h"

#include "game/ui/ScreenFadeSpeed.h"

void ViewDrawingScreenState::SetPlaylist() {
    _music->PlayNewPlaylist(_playlist.Get(), true);
}

void ViewDrawingScreenState::OnActivated() {
    _screen->Open(ScreenFadeSpeed);
    _music->PlayNewPlaylist(_playlist.Get(), true);
}

// The music is not touched here, so ViewPathFollowState, which sets no playlist of its own, leaves
// this one in place.
void ViewDrawingScreenState::OnDeactivated() {
    // On unloading the main scene the screen may already be gone.
    if (DrawingScreen* screen = _screen.Get()) screen->Close(ScreenFadeSpeed);
}

INK_REGISTER(ViewDrawingScreenState)

void ViewDrawingScreenState::Reflect(engine::FieldList<ViewDrawingScreenState>& f) {
    f.Add("_screen", &ViewDrawingScreenState::_screen)
        .Add("_music", &ViewDrawingScreenState::_music)
        .Add("_playlist", &ViewDrawingScreenState::_playlist);
}
