#pragma once

#include "game/level/INotPlaceDrawing.h"
#include "platform/core/Component.h"

namespace Environment::Level::Obstacle {

/// A block that never moves: no path may be drawn over it.
class StaticObstacle : public engine::Component, public Environment::Level::INotPlaceDrawing {
    INK_OBJECT(StaticObstacle, engine::Component)
};

}  // namespace Environment::Level::Obstacle
