#pragma once

#include "game/autoplay/Invariant.h"

/// A hero without health stays down: it never runs a path.
class DeadHeroNeverRuns final : public Invariant {
public:
    std::string_view Name() const override { return "dead-hero-never-runs"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;
};
