/*
 * Finds the body collider of the level's hero, looked up afresh for each fall; null while
 * container, hero or body is missing.
 */
#include "game/npc/reactions/NPCFallStateInPrimaryFlow.h"

#include "game/humanoids/CharacterPrefab.h"
#include "game/level/CharacterContainer.h"

engine::CapsuleCollider* NPCFallStateInPrimaryFlow::HeroCollider() const {
    const CharacterContainer* container = CharacterContainer::Instance();
    const CharacterPrefab* hero = container ? container->Character() : nullptr;
    return hero && hero->Body() ? hero->Body()->Collider() : nullptr;
}
