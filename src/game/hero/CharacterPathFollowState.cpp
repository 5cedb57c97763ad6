/*
 * Runs the hero along its path by handing each physics step to a strategy chosen once at creation
 * from the character's flow. The configured movement speed goes two ways: to the strategy, and
 * into a static shared by all instances, from which other code can read it without knowing the
 * hero.
 */
#include "game/hero/CharacterPathFollowState.h"

#include "game/foundation/GlobalGameState.h"

#include "game/hero/PathFollowStateInPrimaryFlow.h"
#include "game/hero/PathFollowStateInSecondaryFlow.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

namespace {
// Gives GlobalGameState a callback that zeroes the shared speed, since a static outlives the hero
// that published it.
const GlobalGameState::Part globalReset{[] { CharacterPathFollowState::SetSpeedMovement(0.0f); }};
}  // namespace

void CharacterPathFollowState::OnCreated() {
    // Published whether or not a strategy can be made. With states of speed 3 and then 5 created,
    // SpeedMovement() gives 5 for both, although the first one's strategy was built with 3.
    SetSpeedMovement(_speedMovement);
    _state = RegisterPathFollowState();
}

void CharacterPathFollowState::OnActivated() {
    if (_state) _state->Enable();
}

void CharacterPathFollowState::OnDeactivated() {
    if (_state) _state->Disable();
}

void CharacterPathFollowState::OnPhysicsStep() {
    if (_state) _state->Follow();
}

std::unique_ptr<PathFollowState> CharacterPathFollowState::RegisterPathFollowState() {
    CharacterPrefab* character = _character.Get();
    if (!character) return nullptr;
    switch (character->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<PathFollowStateInSecondaryFlow>(*character, _speedMovement, _speedRotation);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<PathFollowStateInPrimaryFlow>(*character, _speedMovement, _speedRotation);
    default:
        return nullptr;
    }
}

}  // namespace StateMachines::Humanoids::Character::State::PathFollow

INK_REGISTER(StateMachines::Humanoids::Character::State::PathFollow::CharacterPathFollowState)

void StateMachines::Humanoids::Character::State::PathFollow::CharacterPathFollowState::Reflect(
    engine::FieldList<CharacterPathFollowState>& f) {
    f.Add("_character", &CharacterPathFollowState::_character)
        .Add("_speedMovement", &CharacterPathFollowState::_speedMovement)
        .Add("_speedRotation", &CharacterPathFollowState::_speedRotation);
}
