#pragma once

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/Body.h"
#include "game/npc/patrol/PathFollowTransition.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

/// A preview copy goes back to its patrol when the preview hero's body is out of its reach. It waits
/// frame by frame for the preview hero to exist, and keeps it across its own switching off and on.
class PathFollowTransitionInSecondaryFlow : public PathFollowTransition {
public:
    PathFollowTransitionInSecondaryFlow(NPCPrefab& npc,
                                        StateMachines::NPC::Parameters::PathFollowParameters& parameters);

    void Enable() override;
    void Disable() override;

private:
    engine::Routine CustomUpdate();

    engine::Ref<ShadowContainer> _container;
    engine::RoutineHandle _update;
    engine::Ref<::Body> _target;
};

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow
