/*
 * Decides whether the hero is far enough away for the enemy to resume its patrol.
 */
#include "game/npc/patrol/PathFollowTransition.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

bool PathFollowTransition::Fires(const glm::vec3& hero) const {
    const auto* parameters = _parameters.Get();
    const std::optional<float> distance = DistanceTo(hero);
    // An unknown distance never fires; with a maximum of 10, exactly 10 does not fire and 10.1
    // does.
    return parameters && distance && *distance > parameters->MaxDistanceToTarget();
}

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
