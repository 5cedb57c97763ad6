#pragma once

#include "game/level/DynamicObstacle.h"

namespace Environment::Level::Obstacle {

/// A crate that can be pushed and falls: a moving obstacle with a preview copy.
class Box : public DynamicObstacle {
    INK_OBJECT(Box, DynamicObstacle)
};

}  // namespace Environment::Level::Obstacle
