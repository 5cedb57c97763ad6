/*
 * Names the patrol fields the engine reads and copies.
 */
#include "game/npc/patrol/PathFollowParameters.h"

INK_REGISTER(StateMachines::NPC::Parameters::PathFollowParameters)

void StateMachines::NPC::Parameters::PathFollowParameters::Reflect(
    engine::FieldList<PathFollowParameters>& f) {
    // A real enemy's patrol state overwrites this speed when it is built, so a value from scene
    // data lasts only until then.
    f.Add("_speedMovement", &PathFollowParameters::_speedMovement)
        .Add("_speedRotation", &PathFollowParameters::_speedRotation)
        .Add("_maxDistanceToTarget", &PathFollowParameters::_maxDistanceToTarget)
        .Add("_time", &PathFollowParameters::_time, engine::CopiedOnly)
        .Add("_path", &PathFollowParameters::_path, engine::CopiedOnly);
}
