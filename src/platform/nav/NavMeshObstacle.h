#pragma once

#include "platform/core/Component.h"

namespace engine {

/// Marks the colliders of its object as obstacles of the navigation mesh: they cut a hole in the
/// walkable surface, and their own tops are never walked on (a wall, a block), whatever their layer.
class NavMeshObstacle final : public Component {
    INK_OBJECT(NavMeshObstacle, Component)
};

}  // namespace engine
