/*
 * Polls the distance between the enemy and the hero in a routine that lives from activation to
 * deactivation. The routine ends itself at the first success, so the need is raised at most once
 * per activation.
 */
#include "game/npc/crossbow/NPCShotWithCrossbowTransition.h"

#include <glm/geometric.hpp>

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"

void NPCShotWithCrossbowTransition::OnActivated() {
    ::StateMachines::Transition::OnActivated();
    _update = StartRoutine(CastomUpdate());
}

void NPCShotWithCrossbowTransition::OnDeactivated() {
    StopRoutine(_update);
}

engine::Routine NPCShotWithCrossbowTransition::CastomUpdate() {
    const CharacterContainer* container = CharacterContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    // The hero is looked up once per routine, whereas the enemy's body is fetched again for every
    // test.
    const engine::Ref<engine::Transform> target(hero && hero->Body() ? &hero->Body()->GetTransform()
                                                                     : nullptr);
    while (true) {
        const Body* body = _npc ? _npc->Body() : nullptr;
        // Strictly nearer: with a minimum of 5, a distance of 4.9 fires and 5 does not.
        if (body && target &&
            glm::distance(body->GetTransform().Position(), target->Position()) < _minDistanceToTarget) {
            SetNeed(true);
            co_return;
        }
        co_await engine::Seconds{_timeUpdate};
    }
}

INK_REGISTER(NPCShotWithCrossbowTransition)

void NPCShotWithCrossbowTransition::Reflect(engine::FieldList<NPCShotWithCrossbowTransition>& f) {
    f.Add("_npc", &NPCShotWithCrossbowTransition::_npc)
        .Add("_minDistanceToTarget", &NPCShotWithCrossbowTransition::_minDistanceToTarget);
}
