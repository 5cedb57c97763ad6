#pragma once

#include "game/level/INotPlaceDrawing.h"
#include "platform/core/Component.h"

namespace Environment::Level {

/// A level's border wall: no path may be drawn over it.
class Wall : public engine::Component, public Environment::Level::INotPlaceDrawing {
    INK_OBJECT(Wall, engine::Component)
};

}  // namespace Environment::Level
