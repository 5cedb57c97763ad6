#pragma once

#include "game/level/DynamicObstacle.h"

namespace Environment::Level::Obstacle {

/// A ball that rolls: a moving obstacle with a preview copy.
class Ball : public DynamicObstacle {
    INK_OBJECT(Ball, DynamicObstacle)
};

}  // namespace Environment::Level::Obstacle
