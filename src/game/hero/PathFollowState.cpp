/*
 * Prepares, measures and ends a run along the hero's path. Enable must come before the derived
 * Follow, which reads Progress, adds to the covered distance, moves the body and passes the same
 * progress to Finish.
 */
#include "game/hero/PathFollowState.h"

#include <algorithm>

#include "game/foundation/AnimationCurveExtension.h"
#include "game/foundation/ListExtension.h"
#include "game/path/FilterPath.h"

namespace StateMachines::Humanoids::Character::State::PathFollow {

// After a reset the curve is empty and the speeds are zero until a constructor fills them again.
const GlobalGameState::Part PathFollowState::_globalReset{[] {
    _speedCurve = {};
    _speedMovement = _speedRotation = _distance = _time = 0.0f;
}};

PathFollowState::PathFollowState(CharacterPrefab& character, const float& speedMovement,
                                 const float& speedRotation)
    : _character(&character) {
    _speedCurve = AnimationCurveExtension::GetLinerCurve();
    _speedMovement = speedMovement;
    _speedRotation = speedRotation;
}

void PathFollowState::Enable() {
    if (PointsContainer* container = _character ? _character->PointContainer() : nullptr)
        Interpolation.UpdatePath(
            FilterPath::Filter(container->Points(), ::Interpolation::TypeInterpolation::Castom));
    _time = 0.0f;
    // Measured on the path the interpolation holds, so it has to follow UpdatePath.
    _distance = ListExtension::Distance(Interpolation.Path());
    SetRun(true);
}

void PathFollowState::Disable() {
    SetRun(false);
}

float PathFollowState::Progress() {
    // With 2 of 8 units covered this gives 0.25; with 10 covered the clamp gives exactly 1.
    return _distance > 0.0f ? std::clamp(_time / _distance, 0.0f, 1.0f) : 1.0f;
}

engine::Rigidbody* PathFollowState::BodyRigidbody() const {
    const ::Body* body = _character ? _character->Body() : nullptr;
    return body ? body->Rigidbody() : nullptr;
}

void PathFollowState::SetRun(bool run) const {
    const ::Body* body = _character ? _character->Body() : nullptr;
    if (engine::Animator* animator = body ? body->Animator() : nullptr) animator->SetBool("Run", run);
}

void PathFollowState::Finish(float progress) const {
    PointsContainer* container = _character ? _character->PointContainer() : nullptr;
    // The exact comparison works because Progress returns precisely 1 at the end. An empty
    // container means the run has already been finished, so further steps at 1 do nothing.
    if (progress != 1.0f || !container || container->Points().empty()) return;
    container->Clear();
    SetRun(false);
}

}  // namespace StateMachines::Humanoids::Character::State::PathFollow
