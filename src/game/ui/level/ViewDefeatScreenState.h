#pragma once

#include "game/foundation/IOutputTheMusic.h"
#include "game/ui/DefeatScreen.h"
#include "game/ui/level/ViewScreenState.h"

/// The defeat screen: its music starts as the screen fades in.
class ViewDefeatScreenState : public ViewScreenState<DefeatScreen>, public IOutputTheMusic {
    INK_OBJECT(ViewDefeatScreenState, ViewScreenState<DefeatScreen>)

public:
    void SetPlaylist() override { ViewScreenState::SetPlaylist(); }

protected:
    /// The music first, then the fade in.
    void OnActivated() override;
};
