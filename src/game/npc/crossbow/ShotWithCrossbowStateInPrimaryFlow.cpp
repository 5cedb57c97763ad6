/*
 * Supplies the shared aim with the body of the hero held by CharacterContainer, looked up anew for
 * each shot.
 */
#include "game/npc/crossbow/ShotWithCrossbowStateInPrimaryFlow.h"

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

engine::Routine ShotWithCrossbowStateInPrimaryFlow::Aim(std::function<void()> done) const {
    const auto* container = CharacterContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    // Null if container, hero or body is missing; AimAt then runs its full time without turning
    // the enemy.
    engine::Transform* target = hero && hero->Body() ? &hero->Body()->GetTransform() : nullptr;
    return AimAt(engine::Ref<engine::Transform>(target), std::move(done));
}

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
