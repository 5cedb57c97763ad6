/*
 * Draws the attack's random parameters, starts an aim on the enemy toward the real hero's body,
 * and triggers the blow from the aim's callback. The parameters are reset only after the trigger.
 */
#include "game/npc/attack/AttackStateInPrimaryFlow.h"

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::State::Attack {

void AttackStateInPrimaryFlow::Enable() {
    NPCPrefab* npc = _npc.Get();
    if (!npc || !_parameters) return;
    _parameters->SetRandomParameters();
    const CharacterContainer* container = CharacterContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    // Without a hero or a body the aim still starts, with a null target.
    engine::Transform* target = hero && hero->Body() ? &hero->Body()->GetTransform() : nullptr;
    npc->StartRoutine(Aim(target, PhysicalEnvironment::PhysicalFlow::Primary, [this] { PlayAnimation(); }));
}

void AttackStateInPrimaryFlow::PlayAnimation() {
    TriggerAnimation();
    if (_parameters) _parameters->Reset();
}

}  // namespace StateMachines::Humanoids::NPC::State::Attack
