#pragma once

#include "game/foundation/GlobalGameState.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/path/PathInterpolationCastom.h"
#include "platform/anim/AnimationCurve.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

/// What the follow state does in one flow. The run's tuning and progress are shared by every
/// strategy, the hero's and its preview's alike: whichever was built or enabled last sets them, and
/// every Follow() advances the same distance.
class PathFollowState {
public:
    /// Builds the shared progress curve and takes the tuning, both replacing the shared ones.
    PathFollowState(CharacterPrefab& character, const float& speedMovement, const float& speedRotation);
    virtual ~PathFollowState() = default;
    PathFollowState(const PathFollowState&) = delete;
    PathFollowState& operator=(const PathFollowState&) = delete;

    /// Loads the hero's path without its repeated points, restarts the run and starts the run
    /// animation.
    void Enable();
    /// Stops the run animation; the path is left alone.
    void Disable();
    /// One physics step of the run.
    virtual void Follow() = 0;

    PathInterpolationCastom Interpolation;

protected:
    /// Progress along the path before this step's advance, in [0, 1]; 1 for a path of no length,
    /// which has nowhere to go.
    static float Progress();
    /// The body's rigid body, which the run moves; none when the hero has lost its body.
    engine::Rigidbody* BodyRigidbody() const;
    /// Sets the body animator's bool "Run".
    void SetRun(bool run) const;
    /// At the end of the run, the first time it is reached: empties the hero's path, which tells the
    /// rest of the game the run is over, and stops the run animation.
    void Finish(float progress) const;

    engine::Ref<CharacterPrefab> _character;

    static inline engine::AnimationCurve _speedCurve;
    static inline float _speedMovement = 0.0f;
    static inline float _speedRotation = 0.0f;
    static inline float _distance = 0.0f;
    /// The distance covered so far, in world units.
    static inline float _time = 0.0f;

private:
    /// Puts the shared run values back for GlobalGameState::Reset.
    static const GlobalGameState::Part _globalReset;
};

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
