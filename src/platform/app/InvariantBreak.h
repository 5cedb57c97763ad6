#pragma once

#include <string>

namespace engine {

/// A rule of play that a frame broke, as the game's watch of --chaos runs and of replays expecting
/// "invariants": "hold" reports it.
struct InvariantBreak {
    /// Short and stable, for example "player-can-act-again"; the same run breaks the same name.
    std::string name;
    /// The frame of the run (counted as replay frames are) after which the rule was found broken.
    long frame = 0;
    /// What was seen, in a player's words.
    std::string detail;

    /// "invariant player-can-act-again broken at frame 812: ..."
    std::string Line() const {
        return "invariant " + name + " broken at frame " + std::to_string(frame) + ": " + detail;
    }
};

}  // namespace engine
