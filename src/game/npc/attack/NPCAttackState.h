#pragma once

#include <memory>

#include "game/foundation/State.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/npc/attack/AttackParameters.h"
#include "game/npc/attack/AttackState.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

/// An enemy in reach of its target aims and strikes. Leaving the state does not stop a running aim:
/// an aim that outlives the state still ends in the blow.
class NPCAttackState : public ::StateMachines::State {
    INK_OBJECT(NPCAttackState, ::StateMachines::State)

public:
    static void Reflect(engine::FieldList<NPCAttackState>& f);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    std::unique_ptr<AttackState> RegisterAttackState();

    engine::Ref<NPCPrefab> _npc;
    engine::Ref<AttackParameters> _parameters;
    std::unique_ptr<AttackState> _attackState;
};

}  // namespace StateMachines::Humanoids::NPC::State::Attack
