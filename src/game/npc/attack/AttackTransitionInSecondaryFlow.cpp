/*
 * Decides when an enemy strikes by its distance to a point, not to a body. Enable seeds the point
 * from the hero's path and subscribes to new ones, OnAddingPoint moves it, and Update measures
 * against it. Disable ends the subscription, so each Enable needs its Disable.
 */
#include "game/npc/attack/AttackTransitionInSecondaryFlow.h"

#include <glm/geometric.hpp>

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::Transition::Attack {

AttackTransitionInSecondaryFlow::AttackTransitionInSecondaryFlow(NPCPrefab& npc, AttackParameters& parameters)
    : _npc(&npc), _parameters(&parameters) {}

void AttackTransitionInSecondaryFlow::Enable() {
    if (!_container) {
        const CharacterContainer* container = CharacterContainer::Instance();
        const CharacterPrefab* hero = container ? container->Character() : nullptr;
        if (hero) _container = hero->PointContainer();
    }
    PointsContainer* container = _container.Get();
    if (!container) return;
    const std::vector<glm::vec3>& points = container->Points();
    // The subscription reports only points added from now on, so the last one already drawn is
    // read first: after A, B and C the target starts at C.
    _targetPoint = points.empty() ? glm::vec3(0.0f) : points.back();
    container->AddingPoint.Subscribe(this, &AttackTransitionInSecondaryFlow::OnAddingPoint);
}

void AttackTransitionInSecondaryFlow::Disable() {
    // Uses the container kept by Enable, so the subscription is removed where it was made.
    if (PointsContainer* container = _container.Get())
        container->AddingPoint.Unsubscribe(this, &AttackTransitionInSecondaryFlow::OnAddingPoint);
}

void AttackTransitionInSecondaryFlow::OnAddingPoint(const glm::vec3& point) {
    _targetPoint = point;
}

void AttackTransitionInSecondaryFlow::Update() {
    const NPCPrefab* npc = _npc.Get();
    if (!npc || !npc->Body() || !_parameters) return;
    const float distance = glm::distance(npc->Body()->GetTransform().Position(), _targetPoint);
    if (distance <= _parameters->MinDistanceToAttack()) ChangeValueTransition.Raise(true);
}

}  // namespace StateMachines::Humanoids::NPC::Transition::Attack
