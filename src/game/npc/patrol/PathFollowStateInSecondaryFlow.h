#pragma once

#include <vector>

#include "game/npc/patrol/PathFollowState.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

/// A preview copy's patrol, in the Secondary flow: it walks on from the real enemy's place, pace and
/// direction as copied, and turns back on a path of its own, leaving the parameters' path alone.
class PathFollowStateInSecondaryFlow : public PathFollowState {
public:
    PathFollowStateInSecondaryFlow(NPCPrefab& npc,
                                   StateMachines::NPC::Parameters::PathFollowParameters& parameters,
                                   PathContainer& container);

    void Follow() override;

private:
    std::vector<glm::vec3> _path;
    PathInterpolationCastom _interpolation;
};

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
