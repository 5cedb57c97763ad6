#pragma once

#include <set>

#include "game/autoplay/Invariant.h"

/// After any release the player can act again soon: within Grace seconds after the run the release
/// started has ended, or after the release itself when it started none, a screen that takes a
/// touch is up (the drawing screen with its start area, the menu, an outcome screen, the pause or
/// the settings window). A finger still held counts as acting.
class PlayerCanActAgain final : public Invariant {
public:
    static constexpr float Grace = 2.0f;

    std::string_view Name() const override { return "player-can-act-again"; }
    std::optional<std::string> Check(const PlayFacts& facts) override;

private:
    std::set<int> _held;
    /// A release waits for a screen that takes touches; since when, and for how long without a run.
    bool _waiting = false;
    long _releaseFrame = 0;
    float _idle = 0.0f;
};
