#pragma once

#include <memory>

#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/chase/FollowTarget.h"
#include "game/npc/chase/FollowTargetParameters.h"
#include "platform/core/Ref.h"
#include "platform/nav/NavMeshAgent.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

/// An enemy's chase on the navigation mesh: the real enemy after the real hero, a preview copy toward
/// the end of the path being drawn.
class NPCFollowTargetState : public StateMachines::State {
    INK_OBJECT(NPCFollowTargetState, StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCFollowTargetState>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;

private:
    std::unique_ptr<FollowTarget> RegisterFollowTarget();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<FollowTargetParameters> _parameters;
    std::unique_ptr<FollowTarget> _state;
};

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget
