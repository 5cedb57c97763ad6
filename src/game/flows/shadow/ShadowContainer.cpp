#include "game/flows/shadow/ShadowContainer.h"

#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/DynamicObstacle.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"

namespace {

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& copies) {
    for (const engine::Ref<T>& copy : copies)
        if (T* alive = copy.Get()) engine::Destroy(&alive->GetGameObject());
    copies.clear();
}

}  // namespace

void ShadowContainer::SetCharacter(::CharacterPrefab* character) {
    _character.Reset(character);
}

void ShadowContainer::AddNpc(::NPCPrefab& npc) {
    _npc.emplace_back(&npc);
}

void ShadowContainer::AddObstacle(Environment::Level::Obstacle::DynamicObstacle& dynamicObstacle) {
    _obstacles.emplace_back(&dynamicObstacle);
}

void ShadowContainer::Clear() {
    ClearCharacter();
    ClearNPC();
    ClearObstacle();
    // The bonuses' copies follow here once the bonus class exists.
}

void ShadowContainer::ClearCharacter() {
    if (::CharacterPrefab* character = _character.Get()) engine::Destroy(&character->GetGameObject());
}

void ShadowContainer::ClearNPC() {
    DestroyAll(_npc);
}

void ShadowContainer::ClearObstacle() {
    DestroyAll(_obstacles);
}

INK_REGISTER(ShadowContainer)
