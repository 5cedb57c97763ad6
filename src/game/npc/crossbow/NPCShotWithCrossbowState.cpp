/*
 * Forwards entry to and exit from the shooting state to a strategy that does the actual aiming and
 * shooting. The strategy is built once, at creation, from the enemy's physical flow and lives as
 * long as this state, so repeated stays share it. When none could be built, entering and leaving
 * the state have no effect here.
 */
#include "game/npc/crossbow/NPCShotWithCrossbowState.h"

#include "game/npc/crossbow/ShotWithCrossbowStateInPrimaryFlow.h"
#include "game/npc/crossbow/ShotWithCrossbowStateInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

void NPCShotWithCrossbowState::OnCreated() {
    _state = RegisterState();
}

void NPCShotWithCrossbowState::OnActivated() {
    if (_state) _state->Enable();
}

void NPCShotWithCrossbowState::OnDeactivated() {
    if (_state) _state->Disable();
}

std::unique_ptr<IState> NPCShotWithCrossbowState::RegisterState() {
    NPCPrefab* npc = _npc.Get();
    Crossbow* crossbow = _crossbow.Get();
    Accumulator* accumulator = _accumulator.Get();
    UIWindow* mark = _exlamationMark.Get();
    // All four are dereferenced below, so a single unset reference, even just the mark, leaves the
    // state without a strategy.
    if (!npc || !crossbow || !accumulator || !mark) return nullptr;
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Primary:
        // `_speedAim` is passed by value: changing the field after creation does not reach the
        // strategy.
        return std::make_unique<ShotWithCrossbowStateInPrimaryFlow>(*npc, *crossbow, *accumulator, _speedAim,
                                                                    *mark);
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<ShotWithCrossbowStateInSecondaryFlow>(*npc, *crossbow, *accumulator,
                                                                      _speedAim, *mark);
    default:
        return nullptr;
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow

INK_REGISTER(StateMachines::Humanoids::NPC::State::ShotWithCrossbow::NPCShotWithCrossbowState)

void StateMachines::Humanoids::NPC::State::ShotWithCrossbow::NPCShotWithCrossbowState::Reflect(
    engine::FieldList<NPCShotWithCrossbowState>& f) {
    f.Add("_npc", &NPCShotWithCrossbowState::_npc)
        .Add("_crossbow", &NPCShotWithCrossbowState::_crossbow)
        .Add("_accumulator", &NPCShotWithCrossbowState::_accumulator)
        .Add("_exlamationMark", &NPCShotWithCrossbowState::_exlamationMark)
        .Add("_speedAim", &NPCShotWithCrossbowState::_speedAim);
}
