#pragma once

#include "game/npc/patrol/PathFollowState.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

/// The real enemy's patrol, in the Primary flow. Built once when the enemy is created, it takes the
/// path from the scene and picks the enemy's pace.
class PathFollowStateInPrimaryFlow : public PathFollowState {
public:
    /// Loads the path into the parameters and sets the patrol speed: with L the path's length and R
    /// drawn from [5, 7], clamp(L, 0, 3) × 0.1 / L × R fractions per second, so a path of 3 or more is
    /// walked at 0.3 × R units per second and a shorter one end to end in 1 / (0.1 × R) seconds.
    PathFollowStateInPrimaryFlow(NPCPrefab& npc,
                                 StateMachines::NPC::Parameters::PathFollowParameters& parameters,
                                 PathContainer& container);

    /// Starts the walking animation; tells once of a path too short to walk.
    void Enable() override;
    /// At the end of the path the enemy turns back: the parameters' path is reversed and walked from 0.
    void Follow() override;

private:
    PathInterpolationCastom _interpolation;
    bool _walkable = false;
    bool _told = false;
};

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
