#pragma once

#include "game/level/IPlaceDrawing.h"
#include "platform/core/Component.h"

namespace Environment::Level {

/// A level's floor slab: the hero's paths are drawn on it.
class Floor : public engine::Component, public Environment::Level::IPlaceDrawing {
    INK_OBJECT(Floor, engine::Component)
};

}  // namespace Environment::Level
