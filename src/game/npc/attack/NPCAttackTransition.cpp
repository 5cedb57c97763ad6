/*
 * Connects a per-flow distance check to the state machine. OnCreated builds the check, activation
 * subscribes to it and enables it, and each physics step runs its Update. A value it raises comes
 * back through OnChangeValueTransition and ends in SetNeed. Deactivation removes the subscription
 * and disables the check.
 */
#include "game/npc/attack/NPCAttackTransition.h"

#include "game/npc/attack/AttackTransitionInPrimaryFlow.h"
#include "game/npc/attack/AttackTransitionInSecondaryFlow.h"

namespace StateMachines::Humanoids::NPC::Transition::Attack {

void NPCAttackTransition::OnCreated() {
    _transition = RegisterAttackTransition();
}

void NPCAttackTransition::OnActivated() {
    ::StateMachines::Transition::OnActivated();
    if (!_transition) return;
    // Subscribed before Enable, so a value raised while enabling would already arrive.
    _transition->ChangeValueTransition.Subscribe(this, &NPCAttackTransition::OnChangeValueTransition);
    _transition->Enable();
}

void NPCAttackTransition::OnDeactivated() {
    if (!_transition) return;
    // Unsubscribed before Disable, so nothing raised while disabling can reach SetNeed.
    _transition->ChangeValueTransition.Unsubscribe(this, &NPCAttackTransition::OnChangeValueTransition);
    _transition->Disable();
}

void NPCAttackTransition::OnPhysicsStep() {
    if (_transition) _transition->Update();
}

std::unique_ptr<::StateMachines::IUpdateableTransition> NPCAttackTransition::RegisterAttackTransition() {
    NPCPrefab* npc = _npc.Get();
    AttackParameters* parameters = _parameters.Get();
    // Without a check the overrides above do nothing beyond the base class's activation.
    if (!npc || !parameters) return nullptr;
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<AttackTransitionInSecondaryFlow>(*npc, *parameters);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<AttackTransitionInPrimaryFlow>(*npc, *parameters);
    default:
        return nullptr;
    }
}

void NPCAttackTransition::OnChangeValueTransition(bool value) {
    // Both attack checks raise only true, so a need set here is not withdrawn through this path
    // when the target moves out of reach again.
    SetNeed(value);
}

}  // namespace StateMachines::Humanoids::NPC::Transition::Attack

INK_REGISTER(StateMachines::Humanoids::NPC::Transition::Attack::NPCAttackTransition)

void StateMachines::Humanoids::NPC::Transition::Attack::NPCAttackTransition::Reflect(
    engine::FieldList<NPCAttackTransition>& f) {
    // A ref set after OnCreated comes too late to give this transition a check.
    f.Add("_npc", &NPCAttackTransition::_npc).Add("_parameters", &NPCAttackTransition::_parameters);
}
