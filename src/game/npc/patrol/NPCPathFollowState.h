/*
 * Declares a patrol state that keeps the machine's callbacks apart from the movement itself, which
 * lies in a strategy owned by the state. The reflected references must be set before OnCreated
 * runs, since the strategy is built from them there and not rebuilt later.
 */
#pragma once

#include <memory>

#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/patrol/PathContainer.h"
#include "game/npc/patrol/PathFollowParameters.h"
#include "game/npc/patrol/PathFollowState.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

/// An enemy's patrol: back and forth along its path, in its own flow.
class NPCPathFollowState : public StateMachines::State {
    INK_OBJECT(NPCPathFollowState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCPathFollowState>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;

private:
    std::unique_ptr<PathFollowState> RegisterPathFollowState();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<StateMachines::NPC::Parameters::PathFollowParameters> _parameters;
    engine::Ref<PathContainer> _container;
    // Null when a reference is unset or the flow has no variant, so test it before use.
    std::unique_ptr<PathFollowState> _state;
};

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow
