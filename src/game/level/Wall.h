#pragma once

#include "game/level/INotPlaceDrawing.h"
#include "platform/core/Component.h"

namespace Environment::Level {

/// A level's border wall: no path may be drawn over it. While active it is part of the Arena the
/// cameras frame.
class Wall : public engine::Component, public Environment::Level::INotPlaceDrawing {
    INK_OBJECT(Wall, engine::Component)

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

}  // namespace Environment::Level
