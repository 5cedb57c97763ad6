/*
 * Reverses the order of the base state's activation, which opens the window first.
 */
#include "game/ui/level/ViewDefeatScreenState.h"

void ViewDefeatScreenState::OnActivated() {
    SetPlaylist();
    OpenScreen();
}

INK_REGISTER(ViewDefeatScreenState)
