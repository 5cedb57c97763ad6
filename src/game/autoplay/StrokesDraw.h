#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "game/autoplay/Invariant.h"

/// A stroke pressed on the start area while the hero waits for one and the drawing screen stands
/// still (faded in, the camera at rest), then dragged across open floor (only floor under the
/// finger, no wall, block or empty space, no other finger, nothing over the drawing screen), puts
/// points in the hero's path by the time the finger has covered Reach world units of floor in at
/// least Moves moves.
class StrokesDraw final : public Invariant {
public:
    static constexpr float Reach = 1.5f;
    /// Ink a stroke needs at its press to be judged.
    static constexpr float InkNeeded = 2.0f;
    static constexpr int Moves = 6;

    std::string_view Name() const override { return "strokes-draw"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;

private:
    /// The stroke under way that is still judged: its finger, and the floor it has covered.
    struct Stroke {
        int pointer = 0;
        long pressed = 0;
        float covered = 0.0f;
        int moves = 0;
        std::optional<glm::vec3> last;
        std::optional<glm::vec3> camera;
    };

    /// Where the finger is over: the floor point, or nothing when it is not open floor.
    static std::optional<glm::vec3> FloorUnder(const glm::vec2& screen);

    /// How far the camera may drift while the stroke is judged.
    static constexpr float CameraRest = 1e-3f;

    std::optional<Stroke> _stroke;
    int _held = 0;
    std::optional<glm::vec3> _lastCamera;
};
