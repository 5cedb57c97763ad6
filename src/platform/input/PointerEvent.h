#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// One pointer report: a finger or the mouse going down, moving or going up.
///
/// The mouse is pointer 0; touch fingers have ids of their own. Positions are screen pixels with the
/// origin at the bottom-left corner and y up (backends flip the window's top-left coordinates).
struct PointerEvent {
    enum Kind { Down, Move, Up };

    int pointerId = 0;
    Kind kind = Down;
    glm::vec2 position{0.0f};
};

}  // namespace engine
