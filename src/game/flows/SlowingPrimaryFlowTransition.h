#pragma once

#include "game/flows/DrawingStartTransition.h"

/// Slows the real world as a finger goes down where drawing may start.
class SlowingPrimaryFlowTransition : public DrawingStartTransition {
    INK_OBJECT(SlowingPrimaryFlowTransition, DrawingStartTransition)
};
