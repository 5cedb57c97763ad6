#include "game/flows/shadow/ShadowContainer.h"

#include "game/bonuses/ink/Bonus.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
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

void ShadowContainer::AddBonus(Bonuses::Bonus& bonus) {
    _bonuses.emplace_back(&bonus);
}

void ShadowContainer::Clear() {
    ClearCharacter();
    ClearNPC();
    // The obstacles' copies follow here once their classes exist.
    ClearBonus();
}

void ShadowContainer::ClearCharacter() {
    if (::CharacterPrefab* character = _character.Get()) engine::Destroy(&character->GetGameObject());
}

void ShadowContainer::ClearNPC() {
    DestroyAll(_npc);
}

void ShadowContainer::ClearBonus() {
    DestroyAll(_bonuses);
}

INK_REGISTER(ShadowContainer)
