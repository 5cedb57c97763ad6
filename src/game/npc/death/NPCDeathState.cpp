/*
 * Hands an enemy's death to a strategy chosen by its physical flow. The strategy is built at
 * creation and run on entry; there is no matching step on exit.
 */
#include "game/npc/death/NPCDeathState.h"

#include "game/npc/death/DeathStateInPrimaryFlow.h"
#include "game/npc/death/DeathStateInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::State::Death {

void NPCDeathState::OnCreated() {
    // Must happen at creation, not on entry: the primary strategy draws the death animation in its
    // constructor, so the number is settled while the enemy still lives.
    _state = RegisterDeathState();
}

void NPCDeathState::OnActivated() {
    if (_state) _state->Enable();
}

std::unique_ptr<DeathState> NPCDeathState::RegisterDeathState() {
    NPCPrefab* npc = _npc.Get();
    DeathParameters* parameters = _parameters.Get();
    // Without both references there is no strategy, and entering the state does nothing here.
    if (!npc || !parameters) return nullptr;
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<DeathStateInSecondaryFlow>(*npc, *parameters, AssetProvider());
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<DeathStateInPrimaryFlow>(*npc, *parameters, AssetProvider());
    default:
        return nullptr;
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::Death

INK_REGISTER(StateMachines::Humanoids::NPC::State::Death::NPCDeathState)

void StateMachines::Humanoids::NPC::State::Death::NPCDeathState::Reflect(
    engine::FieldList<NPCDeathState>& f) {
    f.Add("_npc", &NPCDeathState::_npc).Add("_parameters", &NPCDeathState::_parameters);
}
