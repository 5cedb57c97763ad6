#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/input/PointerEvent.h"

/// Which pointer events of a run are strokes drawn over the level, and the world points they touch:
/// what --world-strokes writes into a replay in place of their screen positions, so that the replay
/// draws the same paths after the camera's framing has changed.
///
/// A gesture is a stroke when it goes down on the drawing screen's touch areas (the start circle or
/// the area under the whole screen); each of its events then becomes the point the drawing ray hits
/// through the finger with the camera of that moment, or, over empty space, the spot of it under the
/// finger. Gestures that go down on anything else (a button, a window, the menu) stay screen
/// positions: the interface does not move with the camera.
class WorldStrokes {
public:
    /// The world point of `event`, or nothing when it stays a screen position. Called for each event
    /// as it is given, before the interface handles it.
    std::optional<glm::vec3> Place(const engine::PointerEvent& event);
    /// Forgets the fingers that are down, for the next run.
    void Clear() { _strokes.clear(); }

private:
    /// Whether a finger going down at `screen` lands on the drawing screen's touch areas.
    static bool OnDrawingArea(glm::vec2 screen);

    /// How far away a finger over the sky is taken to point, in units: far enough that a camera a
    /// few units away sees the point in the same direction.
    static constexpr float FarAway = 10000.0f;

    struct Stroke {
        int pointer = 0;
        /// The height of the first surface the stroke touched.
        std::optional<float> floor;
    };
    /// The pointers whose current gesture is a stroke.
    std::vector<Stroke> _strokes;
};
