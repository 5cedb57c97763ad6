#pragma once

#include "game/flows/DrawingEndTransition.h"

/// Gives the real world its pace back when a drawing ends (the finger lifted anywhere, or the hero's
/// path cleared).
class BoostPrimaryFlowTransition : public DrawingEndTransition {
    INK_OBJECT(BoostPrimaryFlowTransition, DrawingEndTransition)
};
