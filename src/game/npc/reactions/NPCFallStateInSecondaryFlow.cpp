/*
 * Finds the preview hero's body collider through the shadow container, afresh for each fall; null
 * while any link to it is missing.
 */
#include "game/npc/reactions/NPCFallStateInSecondaryFlow.h"

#include "game/flows/shadow/ShadowContainer.h"
#include "game/humanoids/CharacterPrefab.h"

engine::CapsuleCollider* NPCFallStateInSecondaryFlow::HeroCollider() const {
    const ShadowContainer* container = ShadowContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    return hero && hero->Body() ? hero->Body()->Collider() : nullptr;
}
