/*
 * Compares the distance to a hero's position with the parameters' maximum, and answers no when
 * either the parameters or the distance is missing.
 */
#include "game/npc/chase/FollowTargetTransition.h"

namespace StateMachines::Humanoids::NPC::Transition::FollowTarget {

bool FollowTargetTransition::Fires(const glm::vec3& hero) const {
    const FollowTargetParameters* parameters = _parameters.Get();
    const std::optional<float> distance = DistanceTo(hero);
    return parameters && distance && *distance <= parameters->MaxDistanceToTarget();
}

}  // namespace StateMachines::Humanoids::NPC::Transition::FollowTarget
