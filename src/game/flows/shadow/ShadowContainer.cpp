#include "game/flows/shadow/ShadowContainer.h"

#include "game/bonuses/ink/Bonus.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/DynamicObstacle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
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

void ShadowContainer::AddBonus(Bonuses::Bonus& bonus) {
    _bonuses.emplace_back(&bonus);
}

void ShadowContainer::AddCopy(engine::GameObject& copy) {
    if (::NPCPrefab* npc = copy.GetComponent<::NPCPrefab>()) {
        AddNpc(*npc);
        return;
    }
    if (auto* obstacle = copy.GetComponent<Environment::Level::Obstacle::DynamicObstacle>()) {
        AddObstacle(*obstacle);
        return;
    }
    if (Bonuses::Bonus* bonus = copy.GetComponent<Bonuses::Bonus>()) {
        AddBonus(*bonus);
        return;
    }
    if (::CharacterPrefab* character = copy.GetComponent<::CharacterPrefab>()) SetCharacter(character);
}

void ShadowContainer::Clear() {
    ClearCharacter();
    ClearNPC();
    ClearObstacle();
    ClearBonus();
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

void ShadowContainer::ClearBonus() {
    DestroyAll(_bonuses);
}

void ShadowContainer::RequestSpare(engine::Component& original, void (*build)(engine::Component&)) {
    _spareRequests.push_back(SpareRequest{engine::Ref<engine::Component>(&original), build});
    _lastRequestFrame = engine::Time::FrameCount();
}

void ShadowContainer::OnFrame() {
    if (_nextSpare == _spareRequests.size()) return;
    if (engine::Time::FrameCount() <= _lastRequestFrame + 1) return;
    for (int built = 0; built < _sparesPerFrame && _nextSpare < _spareRequests.size(); ++_nextSpare) {
        const SpareRequest& request = _spareRequests[_nextSpare];
        if (engine::Component* original = request.original.Get()) {
            request.build(*original);
            ++built;
        }
    }
    if (_nextSpare == _spareRequests.size()) {
        // Kept, not freed: the next strokes ask again for as many.
        _spareRequests.clear();
        _nextSpare = 0;
    }
}

INK_REGISTER(ShadowContainer)
