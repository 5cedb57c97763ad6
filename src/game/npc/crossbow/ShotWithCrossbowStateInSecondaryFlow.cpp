/*
 * Supplies the shared aim with the body of the hero held by ShadowContainer, looked up anew for
 * each shot.
 */
#include "game/npc/crossbow/ShotWithCrossbowStateInSecondaryFlow.h"

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/CharacterPrefab.h"

namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow {

engine::Routine ShotWithCrossbowStateInSecondaryFlow::Aim(std::function<void()> done) const {
    const auto* container = ShadowContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    // Null when there is no preview hero or it has no body; the aim still runs to its end, without
    // turning.
    engine::Transform* target = hero && hero->Body() ? &hero->Body()->GetTransform() : nullptr;
    return AimAt(engine::Ref<engine::Transform>(target), std::move(done));
}

}  // namespace StateMachines::Humanoids::NPC::State::ShotWithCrossbow
