/*
 * Collects walls and merges their collider bounds into one cached box. Adding or removing a wall
 * just marks the cache dirty; the next `Box` call rebuilds it.
 */
#include "game/level/Arena.h"

#include <algorithm>

#include "game/level/Wall.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"

namespace Environment::Level {

Arena* Arena::Find() {
    return engine::World::HasCurrent() ? engine::World::Current().FindSystem<Arena>() : nullptr;
}

void Arena::Add(Wall& wall) {
    _walls.emplace_back(&wall);
    _dirty = true;
}

void Arena::Remove(const Wall& wall) {
    // Empty references go in the same pass, so walls that no longer exist don't pile up.
    std::erase_if(_walls, [&](const engine::Ref<Wall>& w) { return !w || w.Get() == &wall; });
    _dirty = true;
}

std::optional<engine::Bounds> Arena::Box() {
    // Walls stand still, so the box is made again only when one comes or goes.
    if (!_dirty) return _box;
    _dirty = false;
    // Cleared first, so that a rebuild which finds no collider returns nothing instead of the old
    // box.
    _box.reset();
    for (const engine::Ref<Wall>& wall : _walls) {
        const engine::Collider* collider = wall ? wall->GetComponent<engine::Collider>() : nullptr;
        if (!collider) continue;
        const engine::Bounds bounds = collider->Bounds();
        // The first bounds start the box and later ones stretch it: walls spanning x 0 to 2 and 5
        // to 6 give 0 to 6.
        if (_box)
            _box->Encapsulate(bounds);
        else
            _box = bounds;
    }
    return _box;
}

}  // namespace Environment::Level
