#pragma once

namespace Environment::Level {

/// Marks a surface the player may draw the hero's path on. The drawing ray looks for it on the object
/// of the collider it hits.
class IPlaceDrawing {
public:
    virtual ~IPlaceDrawing() = default;
};

}  // namespace Environment::Level
