#include "game/camera/LookCharacterShadowState.h"

#include "game/humanoids/CharacterPrefab.h"

namespace StateMachines::Camera::State {

void LookCharacterShadowState::OnActivated() {
    _point = _cameraFollow->Target();
    _cameraFollow->SetSpeed(ShadowMovementSpeed, ShadowRotationSpeed);
    // The transition may have seen the copy in the frame its destruction took effect; the machine
    // acts on it a frame later, when there is nothing left to follow. The camera then keeps its
    // point and the drawing view takes over at the next check.
    if (CharacterPrefab* copy = _shadowContainer->Character())
        _cameraFollow->SetTarget(copy->CameraPoints()->CameraInGame());
}

void LookCharacterShadowState::OnDeactivated() {
    // On unloading the main scene the rig may already be gone.
    CameraFollow* follow = _cameraFollow.Get();
    if (!follow) return;
    follow->SetSpeed(ReturnMovementSpeed, ReturnRotationSpeed);
    follow->SetTarget(_point.Get());
}

}  // namespace StateMachines::Camera::State

INK_REGISTER(StateMachines::Camera::State::LookCharacterShadowState)

void StateMachines::Camera::State::LookCharacterShadowState::Reflect(
    engine::FieldList<LookCharacterShadowState>& f) {
    f.Add("_cameraFollow", &LookCharacterShadowState::_cameraFollow)
        .Add("_shadowContainer", &LookCharacterShadowState::_shadowContainer, engine::Required);
}
