/*
 * Hands an enemy's attack over to a strategy chosen by the enemy's physical flow. The strategy is
 * built once, in OnCreated, and enabled again on each activation.
 */
#include "game/npc/attack/NPCAttackState.h"

#include "game/npc/attack/AttackStateInPrimaryFlow.h"
#include "game/npc/attack/AttackStateInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

void NPCAttackState::OnCreated() {
    _attackState = RegisterAttackState();
}

void NPCAttackState::OnActivated() {
    if (_attackState) _attackState->Enable();
}

std::unique_ptr<AttackState> NPCAttackState::RegisterAttackState() {
    NPCPrefab* npc = _npc.Get();
    AttackParameters* parameters = _parameters.Get();
    // With a null result OnActivated does nothing, so an enemy lacking either ref enters the state
    // without attacking.
    if (!npc || !parameters) return nullptr;
    // The flow is read only here; if the enemy's flow value changed later, the strategy would stay
    // the same.
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<AttackStateInSecondaryFlow>(*npc, *parameters);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<AttackStateInPrimaryFlow>(*npc, *parameters);
    default:
        return nullptr;
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::Attack

INK_REGISTER(StateMachines::Humanoids::NPC::State::Attack::NPCAttackState)

void StateMachines::Humanoids::NPC::State::Attack::NPCAttackState::Reflect(
    engine::FieldList<NPCAttackState>& f) {
    // Both refs must be set before OnCreated, which does not look at them again.
    f.Add("_npc", &NPCAttackState::_npc).Add("_parameters", &NPCAttackState::_parameters);
}
