#pragma once

#include "game/flows/DrawingStartTransition.h"

/// Starts the preview as a finger goes down where drawing may start.
class SlowingSecondaryFlowTransition : public DrawingStartTransition {
    INK_OBJECT(SlowingSecondaryFlowTransition, DrawingStartTransition)
};
