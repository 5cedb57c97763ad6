/*
 * Runs a preview enemy toward the newest path point within a time allowance set by the path's
 * length. The constructor takes the hero's point container and position and subscribes to new
 * points, and each Follow compares the time used with the allowance before it moves and turns. The
 * subscription lasts as long as the object, so points drawn while the chase is inactive still move
 * the target.
 */
#include "game/npc/chase/FollowTargetInSecondaryFlow.h"

#include "game/foundation/VectorExtension.h"
#include "game/hero/CharacterPathFollowState.h"
#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

FollowTargetInSecondaryFlow::FollowTargetInSecondaryFlow(NPCPrefab& npc, engine::NavMeshAgent& agent,
                                                         const float& speedMovement,
                                                         const float& speedRotation,
                                                         const float& minDistanceToTarget)
    : FollowTarget(npc, agent, speedMovement, speedRotation, minDistanceToTarget) {
    const CharacterContainer* characters = CharacterContainer::Instance();
    const CharacterPrefab* character = characters ? characters->Character() : nullptr;
    _container = character ? character->PointContainer() : nullptr;
    if (const ::Body* body = character ? character->Body() : nullptr)
        _targetPoint = body->GetTransform().Position();
    // For as long as the copy lives: it exists for one preview only.
    if (PointsContainer* container = _container.Get())
        container->AddingPoint.Subscribe(this, &FollowTargetInSecondaryFlow::OnAddingPoint);
}

FollowTargetInSecondaryFlow::~FollowTargetInSecondaryFlow() {
    // Removed here and not in Disable, since the constructor subscribes only once.
    if (PointsContainer* container = _container.Get())
        container->AddingPoint.Unsubscribe(this, &FollowTargetInSecondaryFlow::OnAddingPoint);
}

void FollowTargetInSecondaryFlow::OnAddingPoint(const glm::vec3& point) {
    _targetPoint = point;
}

void FollowTargetInSecondaryFlow::Enable() {
    EnableAgent();
    if (VectorExtension::Distance(BodyPosition(), _targetPoint) > _minDistanceToTarget) SetRun(true);
}

void FollowTargetInSecondaryFlow::Disable() {
    DisableAgent();
    SetRun(false);
}

void FollowTargetInSecondaryFlow::Follow() {
    const PointsContainer* container = _container.Get();
    if (!container) return;
    // The time the preview hero needs for the path drawn so far; it grows as the player draws.
    const float heroSpeed = Character::State::PathFollow::CharacterPathFollowState::SpeedMovement();
    // A path 6 long at hero speed 3 allows 2 seconds. A hero speed of zero allows none, which also
    // avoids the division.
    const float bound = heroSpeed > 0.0f ? container->DistanceBetweenPoints() / heroSpeed : 0.0f;
    // When the allowance is used up the step ends before Movement and Rotation; a longer path
    // raises the bound and the chase goes on.
    if (_time >= bound) return;
    const Flow flow = PhysicalEnvironment::SecodaryFlow();
    // Never set back, so the time used adds up over all activations of this copy.
    _time += flow.FixedDeltaTime;
    Movement(_targetPoint, flow);
    Rotation(_targetPoint, flow);
}

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
