#pragma once

#include "game/autoplay/Invariant.h"

/// A living hero stands on the level: never sunk below the floor it is over, never beyond the
/// level's floors and walls.
class HeroInsideLevel final : public Invariant {
public:
    /// How far the hero's feet may sink into a floor (a shove in a fight sinks them for a moment) or
    /// stray past the level's edge.
    static constexpr float Slack = 0.5f;
    /// How far onto a higher slab the hero's middle reaches while its body still stands below it.
    static constexpr float StepReach = 1.0f;

    std::string_view Name() const override { return "hero-inside-level"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;
};
