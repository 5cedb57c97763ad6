#pragma once

#include <memory>

#include "game/foundation/State.h"
#include "game/hero/PathFollowState.h"
#include "game/humanoids/CharacterPrefab.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

/// The hero's run along the path drawn for it, one stretch per physics step.
class CharacterPathFollowState : public StateMachines::State {
    INK_OBJECT(CharacterPathFollowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<CharacterPathFollowState>& f);

    /// The hero's running speed in world units per second of flow time, published by the follow state
    /// created last: a drawn path takes its length divided by this to run.
    static float SpeedMovement() { return _sharedSpeedMovement; }
    static void SetSpeedMovement(float speed) { _sharedSpeedMovement = speed; }

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;

private:
    std::unique_ptr<PathFollowState> RegisterPathFollowState();

    static inline float _sharedSpeedMovement = 0.0f;

    engine::Ref<CharacterPrefab> _character;
    float _speedMovement = 0.0f;
    float _speedRotation = 0.0f;
    std::unique_ptr<PathFollowState> _state;
};

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
