/*
 * Lets a strategy decide when the enemy should go on patrol and passes its decisions on as this
 * transition's need. The strategy is picked once, at creation, by the enemy's physical flow, and
 * is listened to only between activation and deactivation. Without one, the transition does
 * nothing here.
 */
#include "game/npc/patrol/NPCPathFollowTransition.h"

#include "game/npc/patrol/PathFollowTransitionInPrimaryFlow.h"
#include "game/npc/patrol/PathFollowTransitionInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::Transition::PathFollow {

void NPCPathFollowTransition::OnCreated() {
    _transition = RegisterPathFollowTransition();
}

void NPCPathFollowTransition::OnActivated() {
    if (!_transition) return;
    // Listening starts before Enable, or a value announced during Enable would be lost.
    _transition->ChangeValueTransition.Subscribe(this, &NPCPathFollowTransition::OnChangeValueTransition);
    _transition->Enable();
}

void NPCPathFollowTransition::OnDeactivated() {
    if (!_transition) return;
    // Listening ends before Disable, so a value announced during shutdown leaves the need alone.
    _transition->ChangeValueTransition.Unsubscribe(this, &NPCPathFollowTransition::OnChangeValueTransition);
    _transition->Disable();
}

std::unique_ptr<PathFollowTransition> NPCPathFollowTransition::RegisterPathFollowTransition() {
    NPCPrefab* npc = _npc.Get();
    auto* parameters = _parameters.Get();
    // Both are dereferenced for the strategy's constructor.
    if (!npc || !parameters) return nullptr;
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<PathFollowTransitionInSecondaryFlow>(*npc, *parameters);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<PathFollowTransitionInPrimaryFlow>(*npc, *parameters);
    default:
        return nullptr;
    }
}

void NPCPathFollowTransition::OnChangeValueTransition(bool value) {
    // Passes on false as well as true, so the strategy can also withdraw a need it raised.
    SetNeed(value);
}

}  // namespace StateMachines::Humanoids::NPC::Transition::PathFollow

INK_REGISTER(StateMachines::Humanoids::NPC::Transition::PathFollow::NPCPathFollowTransition)

void StateMachines::Humanoids::NPC::Transition::PathFollow::NPCPathFollowTransition::Reflect(
    engine::FieldList<NPCPathFollowTransition>& f) {
    f.Add("_npc", &NPCPathFollowTransition::_npc).Add("_parameters", &NPCPathFollowTransition::_parameters);
}
