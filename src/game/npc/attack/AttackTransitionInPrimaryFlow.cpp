/*
 * Measures on each Update how far the enemy's body is from the hero transform taken in Enable, and
 * raises ChangeValueTransition with true when that is within reach. Until Enable has found a hero,
 * Update raises nothing.
 */
#include "game/npc/attack/AttackTransitionInPrimaryFlow.h"

#include <glm/geometric.hpp>

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::Transition::Attack {

AttackTransitionInPrimaryFlow::AttackTransitionInPrimaryFlow(NPCPrefab& npc, AttackParameters& parameters)
    : _npc(&npc), _parameters(&parameters) {}

void AttackTransitionInPrimaryFlow::Enable() {
    if (_target) return;
    const CharacterContainer* container = CharacterContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    // A hero not found now is looked for again at the next Enable.
    if (hero && hero->Body()) _target = &hero->Body()->GetTransform();
}

void AttackTransitionInPrimaryFlow::Update() {
    const NPCPrefab* npc = _npc.Get();
    if (!npc || !npc->Body() || !_target || !_parameters) return;
    const float distance = glm::distance(npc->Body()->GetTransform().Position(), _target->Position());
    // The bound itself counts: with a minimum of 2, a distance of 2 raises and 2.1 does not.
    if (distance <= _parameters->MinDistanceToAttack()) ChangeValueTransition.Raise(true);
}

}  // namespace StateMachines::Humanoids::NPC::Transition::Attack
