#pragma once

#include "game/autoplay/Invariant.h"

/// Once every enemy of a level is down and the hero still stands, the win screen comes up within
/// Grace seconds.
class WinFollowsLastDeath final : public Invariant {
public:
    /// The screen machine switches at its next check; the rest is the fades of the screens before.
    static constexpr float Grace = 2.0f;

    std::string_view Name() const override { return "win-follows-last-death"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;

private:
    float _waited = 0.0f;
};
