/*
 * Chases the hero's live body. Enable finds the target and turns the agent on, Follow reads the
 * target's position anew on each step and moves and turns by the Primary flow, and Disable turns
 * the agent off and ends the run animation.
 */
#include "game/npc/chase/FollowTargetInPrimaryFlow.h"

#include "game/foundation/VectorExtension.h"
#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

void FollowTargetInPrimaryFlow::Enable() {
    InitilalizeTarget();
    EnableAgent();
    // Run is switched on only here; Follow leaves the animation as it is.
    if (const engine::Transform* target = _target.Get();
        target && VectorExtension::Distance(BodyPosition(), target->Position()) > _minDistanceToTarget)
        SetRun(true);
}

void FollowTargetInPrimaryFlow::Disable() {
    DisableAgent();
    SetRun(false);
}

void FollowTargetInPrimaryFlow::Follow() {
    const engine::Transform* target = _target.Get();
    if (!target) return;
    const glm::vec3 point = target->Position();
    const Flow flow = PhysicalEnvironment::PrimaryFlow();
    Movement(point, flow);
    Rotation(point, flow);
}

void FollowTargetInPrimaryFlow::InitilalizeTarget() {
    if (_target) return;
    const CharacterContainer* container = CharacterContainer::Instance();
    const CharacterPrefab* character = container ? container->Character() : nullptr;
    const ::Body* body = character ? character->Body() : nullptr;
    // A failed search leaves the target null: Follow does nothing, and the next Enable searches
    // again.
    _target = body ? &body->GetTransform() : nullptr;
}

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
