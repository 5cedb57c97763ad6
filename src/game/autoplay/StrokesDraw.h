#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "game/autoplay/Invariant.h"

/// A stroke pressed on the start area while the hero waits for one, then dragged across open floor
/// (only floor under the finger, no wall, block or empty space, no other finger, nothing over the
/// drawing screen), puts points in the hero's path by the time the finger has covered Reach world
/// units of floor.
class StrokesDraw final : public Invariant {
public:
    static constexpr float Reach = 1.5f;
    /// Ink a stroke needs at its press to be judged.
    static constexpr float InkNeeded = 2.0f;

    std::string_view Name() const override { return "strokes-draw"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;

private:
    /// The stroke under way that is still judged: its finger, and the floor it has covered.
    struct Stroke {
        int pointer = 0;
        long pressed = 0;
        float covered = 0.0f;
        std::optional<glm::vec3> last;
    };

    /// Where the finger is over: the floor point, or nothing when it is not open floor.
    static std::optional<glm::vec3> FloorUnder(const glm::vec2& screen);

    std::optional<Stroke> _stroke;
    int _held = 0;
};
