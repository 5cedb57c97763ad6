#pragma once

#include "game/foundation/Transition.h"

/// The way into SlowMotionInHitState; nothing sets its Need, so it never fires.
class SlowMotionInHitTransition : public StateMachines::Transition {
    INK_OBJECT(SlowMotionInHitTransition, StateMachines::Transition)
};
