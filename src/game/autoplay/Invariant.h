#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/autoplay/PlayFacts.h"

/// One rule of play that must hold after every frame, whatever the player does. The random player
/// (--chaos) and replays expecting "invariants": "hold" check every rule of InvariantWatch; a new
/// rule is one subclass and one line in that list.
class Invariant {
public:
    virtual ~Invariant() = default;

    /// Short, stable and dashed ("player-can-act-again"): failure lines and replays name it.
    virtual std::string_view Name() const = 0;
    /// After each frame: nothing while the rule holds, otherwise what was seen.
    virtual std::optional<std::string> Check(const PlayFacts& facts) = 0;
    /// Once the world has shut down and saved the player's files; most rules have nothing to add.
    virtual std::optional<std::string> CheckAtEnd() { return std::nullopt; }
};
