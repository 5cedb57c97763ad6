#pragma once

#include "game/autoplay/Invariant.h"

/// The hero's ink is a number, never NaN, never above the level's ink, and never below 0 but by the
/// path's last segment: the point that empties the gauge is paid for in full, which ends the stroke.
class InkWithinLevel final : public Invariant {
public:
    /// Rounding of the sums of segment lengths.
    static constexpr float Slack = 1e-3f;

    std::string_view Name() const override { return "ink-within-level"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;
};
