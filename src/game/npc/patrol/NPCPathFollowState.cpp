/*
 * Drives a patrol strategy through the state's callbacks: enabled on entry, advanced by Follow on
 * physics steps, disabled on exit. The strategy is chosen once, at creation, by the enemy's
 * physical flow and is kept between stays, so the same object resumes when the state is entered
 * again.
 */
#include "game/npc/patrol/NPCPathFollowState.h"

#include "game/npc/patrol/PathFollowStateInPrimaryFlow.h"
#include "game/npc/patrol/PathFollowStateInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::State::PathFollow {

void NPCPathFollowState::OnCreated() {
    _state = RegisterPathFollowState();
}

void NPCPathFollowState::OnActivated() {
    if (_state) _state->Enable();
}

void NPCPathFollowState::OnDeactivated() {
    if (_state) _state->Disable();
}

void NPCPathFollowState::OnPhysicsStep() {
    // Movement is advanced here rather than per drawn frame, in step with the physics.
    if (_state) _state->Follow();
}

std::unique_ptr<PathFollowState> NPCPathFollowState::RegisterPathFollowState() {
    NPCPrefab* npc = _npc.Get();
    auto* parameters = _parameters.Get();
    PathContainer* container = _container.Get();
    // The strategies take all three by reference; if one is unset, the enemy has no patrol and
    // every callback above passes over it.
    if (!npc || !parameters || !container) return nullptr;
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<PathFollowStateInSecondaryFlow>(*npc, *parameters, *container);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<PathFollowStateInPrimaryFlow>(*npc, *parameters, *container);
    default:
        return nullptr;
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::PathFollow

INK_REGISTER(StateMachines::Humanoids::NPC::State::PathFollow::NPCPathFollowState)

void StateMachines::Humanoids::NPC::State::PathFollow::NPCPathFollowState::Reflect(
    engine::FieldList<NPCPathFollowState>& f) {
    f.Add("_npc", &NPCPathFollowState::_npc)
        .Add("_parameters", &NPCPathFollowState::_parameters)
        .Add("_container", &NPCPathFollowState::_container);
}
