#pragma once

#include "game/level/IPlaceDrawing.h"
#include "platform/core/Component.h"

namespace Environment::Level {

/// Open ground of a level: the hero's paths are drawn on it.
class Ground : public engine::Component, public Environment::Level::IPlaceDrawing {
    INK_OBJECT(Ground, engine::Component)
};

}  // namespace Environment::Level
