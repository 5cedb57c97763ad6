#pragma once

#include "game/hero/PathFollowState.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

/// The preview hero's run: in the preview world's steps, trailing the point of the path it has reached rather
/// than standing on it.
class PathFollowStateInSecondaryFlow : public PathFollowState {
public:
    using PathFollowState::PathFollowState;

    void Follow() override;

private:
    void Movement(float time);
    void Rotation(float time);
};

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
