#pragma once

#include <optional>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Ref.h"
#include "platform/core/WorldSystem.h"

namespace Environment::Level {

class Wall;

/// The walls of the level being played, as one box: what a camera must fit in to show the whole
/// arena. Walls enter it while they are active, so a level that is unloaded leaves nothing behind.
class Arena final : public engine::WorldSystem {
public:
    /// The current world's arena if a wall has ever made one, else nullptr.
    static Arena* Find();

    void Add(Wall& wall);
    void Remove(const Wall& wall);

    /// The box around every active wall's collider; nothing while no wall stands.
    std::optional<engine::Bounds> Box();

private:
    std::vector<engine::Ref<Wall>> _walls;
    std::optional<engine::Bounds> _box;
    bool _dirty = true;
};

}  // namespace Environment::Level
