#pragma once

#include "game/ui/DrawingScreen.h"
#include "game/ui/level/ViewScreenState.h"

/// The drawing screen, with the game music; coming back from a run keeps the track playing.
class ViewDrawingScreenState : public ViewScreenState<DrawingScreen> {
    INK_OBJECT(ViewDrawingScreenState, ViewScreenState<DrawingScreen>)
};
