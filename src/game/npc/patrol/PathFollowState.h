#pragma once

#include "game/foundation/StructureOfPhysicalFlow.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/patrol/PathContainer.h"
#include "game/npc/patrol/PathFollowParameters.h"
#include "game/path/PathInterpolationCastom.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

/// What the patrol state does in one flow: walk the enemy back and forth along its path, one
/// stretch per physics step, turning it toward the way it walks.
class PathFollowState {
public:
    PathFollowState(NPCPrefab& npc, StateMachines::NPC::Parameters::PathFollowParameters& parameters,
                    PathContainer& container);
    virtual ~PathFollowState() = default;
    PathFollowState(const PathFollowState&) = delete;
    PathFollowState& operator=(const PathFollowState&) = delete;

    /// Starts the walking animation.
    virtual void Enable();
    /// Stops it; the place along the path and the direction stay in the parameters.
    virtual void Disable();
    /// One physics step of the patrol.
    virtual void Follow() = 0;

protected:
    using Flow = Environment::Physic::StructureOfPhysicalFlow::PhysicalFlow;

    /// Advances the place along the path by the step of `flow` and, short of the end, puts the body
    /// there (at its own height) and turns it. False once the end is reached: that step the body
    /// stays where it is.
    bool Walk(PathInterpolationCastom& interpolation, const Flow& flow);

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<StateMachines::NPC::Parameters::PathFollowParameters> _parameters;
    engine::Ref<PathContainer> _container;

private:
    void SetRun(bool run) const;
};

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
