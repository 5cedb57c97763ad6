#pragma once

#include "game/autoplay/Invariant.h"

/// A living hero stands on the level: never sunk below the floor it is over, never beyond the
/// level's floors and walls.
class HeroInsideLevel final : public Invariant {
public:
    /// How far the hero's feet may sink into a floor or stray past the level's edge.
    static constexpr float Slack = 0.25f;

    std::string_view Name() const override { return "hero-inside-level"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;
};
