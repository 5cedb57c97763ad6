#pragma once

#include "game/flows/DrawingStartTransition.h"

/// Slows the engine clock as a finger goes down where drawing may start.
class SlowMotionInDrawingTransition : public DrawingStartTransition {
    INK_OBJECT(SlowMotionInDrawingTransition, DrawingStartTransition)
};
