/*
 * Reverses the base state's activation order, which opens the window first.
 */
#include "game/ui/level/ViewWinScreenState.h"

void ViewWinScreenState::OnActivated() {
    SetPlaylist();
    OpenScreen();
}

INK_REGISTER(ViewWinScreenState)
