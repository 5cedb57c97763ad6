#pragma once

#include "game/hero/PathFollowState.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

/// The real hero's run: each physics step puts it on the point of the path it has reached.
class PathFollowStateInPrimaryFlow : public PathFollowState {
public:
    using PathFollowState::PathFollowState;

    void Follow() override;

private:
    void Movement(float time);
    void Rotation(float time);
};

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
