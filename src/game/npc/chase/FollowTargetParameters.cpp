/*
 * Registers the chase parameters and names their four numbers for reflection; each stays zero
 * unless it is set that way.
 */
#include "game/npc/chase/FollowTargetParameters.h"

INK_REGISTER(FollowTargetParameters)

void FollowTargetParameters::Reflect(engine::FieldList<FollowTargetParameters>& f) {
    f.Add("_speedMovement", &FollowTargetParameters::_speedMovement)
        .Add("_speedRotation", &FollowTargetParameters::_speedRotation)
        .Add("_minDistanceToTarget", &FollowTargetParameters::_minDistanceToTarget)
        .Add("_maxDistanceToTarget", &FollowTargetParameters::_maxDistanceToTarget);
}
