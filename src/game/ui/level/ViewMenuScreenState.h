#pragma once

#include "game/foundation/IOutputTheMusic.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/level/ViewScreenState.h"

/// The menu before play, with the menu music.
class ViewMenuScreenState : public ViewScreenState<MenuScreen>, public IOutputTheMusic {
    INK_OBJECT(ViewMenuScreenState, ViewScreenState<MenuScreen>)

public:
    void SetPlaylist() override { ViewScreenState::SetPlaylist(); }
};
