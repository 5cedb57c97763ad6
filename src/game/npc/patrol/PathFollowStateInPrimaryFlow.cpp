#include "game/npc/patrol/PathFollowStateInPrimaryFlow.h"

#include <algorithm>

#include "game/foundation/ListExtension.h"
#include "game/foundation/PhysicalEnvironment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

PathFollowStateInPrimaryFlow::PathFollowStateInPrimaryFlow(
    NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters,
    PathContainer& container)
    : PathFollowState(npc, parameters, container) {
    const std::vector<glm::vec3> path = container.Path();
    _interpolation.UpdatePath(path);
    parameters.SetPath(path);
    const float length = ListExtension::Distance(path);
    const float random = engine::Random::Range(5.0f, 7.0f);
    // The length divides the pace: without two points apart there is no patrol to walk. No points at
    // all is a guard, who stands where it was placed; points that make no path are a slip in the
    // level, told when the enemy first means to patrol.
    _walkable = length > 0.0f;
    _told = path.empty();
    parameters.SetSpeedMovement(_walkable ? std::clamp(length, 0.0f, 3.0f) * 0.1f / length * random : 0.0f);
}

void PathFollowStateInPrimaryFlow::Enable() {
    PathFollowState::Enable();
    if (_walkable || _told) return;
    _told = true;
    const NPCPrefab* npc = _npc.Get();
    engine::Log::Error("enemy '" + (npc ? npc->GetGameObject().Name() : std::string("?")) +
                       "': its PathContainer needs at least two PathPoints at different places to patrol; it "
                       "stands still");
}

void PathFollowStateInPrimaryFlow::Follow() {
    if (Walk(_interpolation, PhysicalEnvironment::PrimaryFlow())) return;
    // Turned in place, without a new list: the parameters' path is the enemy's own.
    std::vector<glm::vec3>& path = _parameters->Path();
    std::reverse(path.begin(), path.end());
    _interpolation.UpdatePath(path);
    _parameters->SetTime(0.0f);
}

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
