#pragma once

#include "game/flows/DrawingEndTransition.h"

/// Ends the preview's count when a drawing ends (the finger lifted anywhere, or the hero's path
/// cleared).
class BostSecondaryFlowTransition : public DrawingEndTransition {
    INK_OBJECT(BostSecondaryFlowTransition, DrawingEndTransition)
};
