/*
 * Reports the need directly from Enable and withdraws it in Disable, without waiting for touches
 * or subscribing to anything.
 */
#include "game/hero/PathDrawTransitionInSecondaryFlow.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

void PathDrawTransitionInSecondaryFlow::Enable() {
    ChangeValueTransition.Raise(true);
}

void PathDrawTransitionInSecondaryFlow::Disable() {
    ChangeValueTransition.Raise(false);
}

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw
