#include "game/flows/SlowingSecondaryFlowState.h"

#include "game/foundation/PhysicalEnvironment.h"
#include "game/hero/CharacterPathFollowState.h"
#include "platform/core/Time.h"

using StateMachines::Humanoids::Character::State::PathFollow::CharacterPathFollowState;

void SlowingSecondaryFlowState::OnActivated() {
    _time = 0.0f;
}

void SlowingSecondaryFlowState::OnPhysicsStep() {
    // Before the hero is spawned nothing has been drawn.
    const CharacterPrefab* hero = _container->Character();
    const float length = hero ? hero->PointContainer()->DistanceBetweenPoints() : 0.0f;
    // A speed of 0 gives infinity (run on) or, for an empty path, NaN, which compares false (hold).
    const float runTime = length / CharacterPathFollowState::SpeedMovement();
    if (_time < runTime) {
        PhysicalEnvironment::SetSecodaryFlow({1.0f, PhysicalEnvironment::DefaultValueFixedDeltaTime});
        // The engine's step is the Main flow's, so the budget is counted in game time.
        _time += engine::Time::FixedDeltaTime();
    } else {
        PhysicalEnvironment::SetSecodaryFlow({0.0f, 0.0f});
    }
}

INK_REGISTER(SlowingSecondaryFlowState)

void SlowingSecondaryFlowState::Reflect(engine::FieldList<SlowingSecondaryFlowState>& f) {
    f.Add("_container", &SlowingSecondaryFlowState::_container, engine::Required);
}
