/*
 * Picks the fall strategy for the enemy's flow once, on creation, and passes each entry and exit
 * of the state on to it. Without an enemy, parameters or a known flow there is no strategy, and
 * the state does nothing.
 */
#include "game/npc/reactions/NPCFallState.h"

#include "game/npc/reactions/NPCFallStateInPrimaryFlow.h"
#include "game/npc/reactions/NPCFallStateInSecondaryFlow.h"

void NPCFallState::OnCreated() {
    _state = RegisterFallState();
}

void NPCFallState::OnActivated() {
    if (_state) _state->Enable();
}

void NPCFallState::OnDeactivated() {
    if (_state) _state->Disable();
}

std::unique_ptr<IState> NPCFallState::RegisterFallState() {
    NPCPrefab* npc = _npc.Get();
    FallParameters* parameters = _parameters.Get();
    if (!npc || !parameters) return nullptr;
    switch (npc->PhysicalFlow()) {
    // A copy draws no number here: it plays the one copied with its parameters, so the preview
    // matches the real enemy.
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<NPCFallStateInSecondaryFlow>(*npc, *parameters);
    case PhysicalEnvironment::PhysicalFlow::Primary: {
        auto state = std::make_unique<NPCFallStateInPrimaryFlow>(*npc, *parameters);
        parameters->SetRandomParameters();
        return state;
    }
    default:
        return nullptr;
    }
}

INK_REGISTER(NPCFallState)

void NPCFallState::Reflect(engine::FieldList<NPCFallState>& f) {
    f.Add("_npc", &NPCFallState::_npc).Add("_parameters", &NPCFallState::_parameters);
}
