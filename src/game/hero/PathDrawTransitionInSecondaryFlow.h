#pragma once

#include "game/hero/PathDrawTransition.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

/// The preview hero exists only while the player draws, so it enters its drawing state as soon as
/// its transition becomes active.
class PathDrawTransitionInSecondaryFlow : public PathDrawTransition {
public:
    using PathDrawTransition::PathDrawTransition;

    void Enable() override;
    void Disable() override;
};

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw
