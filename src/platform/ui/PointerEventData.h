#pragma once

#include <glm/vec3.hpp>

namespace engine {

/// What a pointer handler is told. Positions are screen pixels from the bottom-left corner, as
/// (x, y, 0).
struct PointerEventData {
    int pointerId = 0;
    glm::vec3 position{0.0f};
    /// Where this pointer went down.
    glm::vec3 pressPosition{0.0f};
    /// Movement since this pointer's previous report (zero when it goes down).
    glm::vec3 delta{0.0f};
};

}  // namespace engine
