#include "game/flows/shadow/ShadowContainer.h"

#include <array>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/scene/Cloner.h"

namespace {

// Indexed by family; a family's source fills its entry while the program starts.
std::array<ShadowContainer::Filing::File, static_cast<std::size_t>(ShadowContainer::Family::Count)>&
Filings() {
    static std::array<ShadowContainer::Filing::File, static_cast<std::size_t>(ShadowContainer::Family::Count)>
        filings{};
    return filings;
}

// The handles name classes this file only declares; the object table still gives the copy's
// component, and so its scene object.
void DestroyObjectOf(engine::Object* copy) {
    if (copy) engine::Destroy(&static_cast<engine::Component*>(copy)->GetGameObject());
}

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& copies) {
    for (const engine::Ref<T>& copy : copies) DestroyObjectOf(copy.GetObject());
    copies.clear();
}

}  // namespace

ShadowContainer::Filing::Filing(Family family, File file) {
    Filings()[static_cast<std::size_t>(family)] = file;
}

void ShadowContainer::AddNpc(engine::Ref<::NPCPrefab> npc) {
    _npc.push_back(npc);
}

void ShadowContainer::AddObstacle(
    engine::Ref<Environment::Level::Obstacle::DynamicObstacle> dynamicObstacle) {
    _obstacles.push_back(dynamicObstacle);
}

void ShadowContainer::AddBonus(engine::Ref<Bonuses::Bonus> bonus) {
    _bonuses.push_back(bonus);
}

void ShadowContainer::AddCopy(engine::GameObject& copy) {
    for (const Filing::File file : Filings())
        if (file && file(*this, copy)) return;
}

void ShadowContainer::Clear() {
    // The frame the finger lifts in is as busy as the one it went down in (every copy goes and the
    // real world moves again): the pieces still to build wait for the frames after it.
    _lastRequestFrame = engine::Time::FrameCount();
    ClearCharacter();
    ClearNPC();
    ClearObstacle();
    ClearBonus();
}

void ShadowContainer::ClearCharacter() {
    DestroyObjectOf(_character.GetObject());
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
