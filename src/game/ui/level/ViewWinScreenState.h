#pragma once

#include "game/ui/WinScreen.h"
#include "game/ui/level/ViewScreenState.h"

/// The win screen: its music starts as the screen fades in.
class ViewWinScreenState : public ViewScreenState<WinScreen> {
    INK_OBJECT(ViewWinScreenState, ViewScreenState<WinScreen>)

protected:
    /// The music first, then the fade in.
    void OnActivated() override;
};
