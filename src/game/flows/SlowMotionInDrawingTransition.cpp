/*
 * Adds only its registration; the touch handling is inherited from DrawingStartTransition.
 */
#include "game/flows/SlowMotionInDrawingTransition.h"

INK_REGISTER(SlowMotionInDrawingTransition)
