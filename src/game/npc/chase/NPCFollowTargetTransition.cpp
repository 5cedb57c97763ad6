/*
 * Connects the state machine's transition to a chase strategy chosen once, at creation, by the
 * enemy's physical flow. While the transition is active, the values the strategy announces pass
 * through OnChangeValueTransition into SetNeed; nothing else here sets the need. Without a
 * strategy, activation and deactivation do nothing.
 */
#include "game/npc/chase/NPCFollowTargetTransition.h"

#include "game/npc/chase/FollowTargetTransitionInPrimaryFlow.h"
#include "game/npc/chase/FollowTargetTransitionInSecondaryFlow.h"

namespace Strategies = StateMachines::Humanoids::NPC::Transition::FollowTarget;

void NPCFollowTargetTransition::OnCreated() {
    _transition = RegisterFollowTargetTransition();
}

void NPCFollowTargetTransition::OnActivated() {
    if (!_transition) return;
    // Subscribed before Enable, so a value announced while the strategy starts up is already
    // heard.
    _transition->ChangeValueTransition.Subscribe(this, &NPCFollowTargetTransition::OnChangeValueTransition);
    _transition->Enable();
}

void NPCFollowTargetTransition::OnDeactivated() {
    if (!_transition) return;
    // Taken off first, so nothing the strategy announces while shutting down can change the need.
    _transition->ChangeValueTransition.Unsubscribe(this, &NPCFollowTargetTransition::OnChangeValueTransition);
    _transition->Disable();
}

std::unique_ptr<Strategies::FollowTargetTransition>
NPCFollowTargetTransition::RegisterFollowTargetTransition() {
    NPCPrefab* npc = _npc.Get();
    FollowTargetParameters* parameters = _parameters.Get();
    // The strategies take both by reference, so neither may be null.
    if (!npc || !parameters) return nullptr;
    switch (npc->PhysicalFlow()) {
    case PhysicalEnvironment::PhysicalFlow::Secondary:
        return std::make_unique<Strategies::FollowTargetTransitionInSecondaryFlow>(*npc, *parameters);
    case PhysicalEnvironment::PhysicalFlow::Primary:
        return std::make_unique<Strategies::FollowTargetTransitionInPrimaryFlow>(*npc, *parameters);
    default:
        return nullptr;
    }
}

void NPCFollowTargetTransition::OnChangeValueTransition(bool value) {
    SetNeed(value);
}

INK_REGISTER(NPCFollowTargetTransition)

void NPCFollowTargetTransition::Reflect(engine::FieldList<NPCFollowTargetTransition>& f) {
    f.Add("_npc", &NPCFollowTargetTransition::_npc)
        .Add("_parameters", &NPCFollowTargetTransition::_parameters);
}
