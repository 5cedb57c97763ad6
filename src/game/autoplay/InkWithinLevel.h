#pragma once

#include "game/autoplay/Invariant.h"

/// The hero's ink is a number, never NaN, never above the level's ink, and never below 0 but by the
/// segment that emptied the gauge: that point is paid for in full, which ends the stroke, and the
/// debt stays through the run until recovery starts again from 0.
class InkWithinLevel final : public Invariant {
public:
    /// Rounding of the sums of segment lengths.
    static constexpr float Slack = 1e-3f;

    std::string_view Name() const override { return "ink-within-level"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;

private:
    /// The longest last segment of the path since the ink was last at or above 0.
    float _overspend = 0.0f;
};
