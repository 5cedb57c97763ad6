/*
 * Draws the attack's parameters, aims at the hero held by the shadow container, and triggers the
 * animation when the aim calls back.
 */
#include "game/npc/attack/AttackStateInSecondaryFlow.h"

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/CharacterPrefab.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

void AttackStateInSecondaryFlow::Enable() {
    NPCPrefab* npc = _npc.Get();
    if (!npc || !_parameters) return;
    _parameters->SetRandomParameters();
    const ShadowContainer* container = ShadowContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    engine::Transform* target = hero && hero->Body() ? &hero->Body()->GetTransform() : nullptr;
    // The callback holds a raw this, so the state object must live until the aim has ended or been
    // stopped.
    npc->StartRoutine(Aim(target, PhysicalEnvironment::PhysicalFlow::Secondary, [this] { PlayAnimation(); }));
}

void AttackStateInSecondaryFlow::PlayAnimation() {
    TriggerAnimation();
}

}  // namespace StateMachines::Humanoids::NPC::State::Attack
