/*
 * Runs an enemy's chase through one strategy chosen by its physical flow. OnCreated builds it,
 * activation enables it, each physics step calls Follow, and deactivation disables it. The same
 * strategy serves all activations, so it keeps its target, its speeds and, in the Secondary flow,
 * the time already used.
 */
#include "game/npc/chase/NPCFollowTargetState.h"

#include "game/npc/chase/FollowTargetInPrimaryFlow.h"
#include "game/npc/chase/FollowTargetInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::State::FollowTarget {

void NPCFollowTargetState::OnCreated() {
    _state = RegisterFollowTarget();
}

void NPCFollowTargetState::OnActivated() {
    if (_state) _state->Enable();
}

void NPCFollowTargetState::OnDeactivated() {
    // This stops the agent and the run animation but keeps the strategy, whose event subscriptions
    // stay in force.
    if (_state) _state->Disable();
}

void NPCFollowTargetState::OnPhysicsStep() {
    if (_state) _state->Follow();
}

std::unique_ptr<FollowTarget> NPCFollowTargetState::RegisterFollowTarget() {
    NPCPrefab* npc = _npc.Get();
    engine::NavMeshAgent* agent = _agent.Get();
    const FollowTargetParameters* parameters = _parameters.Get();
    // All three refs are needed; without one there is no strategy and the callbacks above do
    // nothing.
    if (!npc || !agent || !parameters) return nullptr;
    // Read once, here: later changes to the parameters do not reach a running chase.
    const float speedMovement = parameters->SpeedMovement();
    const float speedRotation = parameters->SpeedRotation();
    const float minDistance = parameters->MinDistanceToTarget();
    switch (npc->PhysicalFlow()) {
    // This strategy looks up the hero in its constructor, while the Primary one waits for its
    // first Enable, so the hero must be in place when a preview copy's state is created.
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<FollowTargetInSecondaryFlow>(*npc, *agent, speedMovement, speedRotation,
                                                             minDistance);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<FollowTargetInPrimaryFlow>(*npc, *agent, speedMovement, speedRotation,
                                                           minDistance);
    default:
        return nullptr;
    }
}

}  // namespace StateMachines::Humanoids::NPC::State::FollowTarget

INK_REGISTER(StateMachines::Humanoids::NPC::State::FollowTarget::NPCFollowTargetState)

void StateMachines::Humanoids::NPC::State::FollowTarget::NPCFollowTargetState::Reflect(
    engine::FieldList<NPCFollowTargetState>& f) {
    // The refs must be set before OnCreated, the only place where the strategy is built.
    f.Add("_npc", &NPCFollowTargetState::_npc)
        .Add("_agent", &NPCFollowTargetState::_agent)
        .Add("_parameters", &NPCFollowTargetState::_parameters);
}
