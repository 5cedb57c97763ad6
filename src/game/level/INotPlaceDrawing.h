#pragma once

namespace Environment::Level {

/// Marks a surface that refuses a drawn path: touching it with the finger throws the path away.
class INotPlaceDrawing {
public:
    virtual ~INotPlaceDrawing() = default;
};

}  // namespace Environment::Level
