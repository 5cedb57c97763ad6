/*
 * Walks a preview copy along its patrol and turns it back at the end by reversing a private list.
 */
#include "game/npc/patrol/PathFollowStateInSecondaryFlow.h"

#include <algorithm>

#include "game/foundation/PhysicalEnvironment.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

PathFollowStateInSecondaryFlow::PathFollowStateInSecondaryFlow(
    NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters,
    PathContainer& container)
    : PathFollowState(npc, parameters, container), _path(parameters.Path()) {
    // The path comes from the copied parameters, not the container, because the real enemy may
    // already be walking it reversed.
    _interpolation.UpdatePath(_path);
}

void PathFollowStateInSecondaryFlow::Follow() {
    if (Walk(_interpolation, PhysicalEnvironment::SecodaryFlow())) return;
    std::reverse(_path.begin(), _path.end());
    _interpolation.UpdatePath(_path);
    _parameters->SetTime(0.0f);
}

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
