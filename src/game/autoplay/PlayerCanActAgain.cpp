/*
 * Times how long play stays without anything to touch after a finger is lifted. Each check first
 * folds the frame's pointer events into the held set and the wait, then drops, restarts or
 * lengthens that wait from the frame's facts.
 */
#include "game/autoplay/PlayerCanActAgain.h"

#include <cstdio>

std::optional<std::string> PlayerCanActAgain::Check(const PlayFacts& facts) {
    for (const engine::PointerEvent& pointer : facts.pointers) {
        if (pointer.kind == engine::PointerEvent::Down) _held.insert(pointer.pointerId);
        if (pointer.kind != engine::PointerEvent::Up) continue;
        _held.erase(pointer.pointerId);
        // A further release during a wait keeps the first one's frame, which the message names.
        if (!_waiting) {
            _waiting = true;
            _releaseFrame = facts.frame;
            _idle = 0.0f;
        }
    }
    if (!_waiting) return std::nullopt;
    if (facts.playerCanAct) {
        _waiting = false;
        return std::nullopt;
    }
    // The grace starts again while the hero runs and while a finger is still down.
    if (facts.heroRunning || !_held.empty()) {
        _idle = 0.0f;
        return std::nullopt;
    }
    _idle += facts.seconds;
    // With frames of 0.5 s, the fourth idle frame reaches 2.0 and still passes; the fifth, at 2.5,
    // is reported.
    if (_idle <= Grace) return std::nullopt;
    char seconds[16];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(Grace));
    return "nothing takes a touch " + std::string(seconds) + " s after the release at frame " +
           std::to_string(_releaseFrame) + " (and after any run it started): " + facts.screensUp + " up";
}
