#pragma once

#include <vector>

/// The one owner of the game's process-wide state: the fields and events that outlive scenes (the
/// game state, the flow records and their change events, the pause's saved flows, the hero's shared
/// run values, the shared easing curves). Each class that keeps such state registers how to put it
/// back, in its own source file, with a static `GlobalGameState::Part`; Reset runs them all.
///
/// Not part of it: the engine clock, which belongs to each world and starts afresh with it (the Main
/// flow is that clock); and the engine's object slots, whose generations only ever grow, so a
/// reference kept from an earlier world reads as none and never meets a new object.
class GlobalGameState {
public:
    using ResetFunction = void (*)();

    /// Registers one class's reset; lives as a static in that class's source file.
    struct Part {
        explicit Part(ResetFunction reset);
    };

    GlobalGameState() = delete;

    /// Puts every piece back as it is when the program starts: the game in Play, the Primary and
    /// Secondary flows at time scale 1 and the 0.02 s step, nothing saved by the pause, no
    /// subscriber left on any of the static events. Every test starts from here.
    static void Reset();

private:
    static std::vector<ResetFunction>& Parts();
};
