/*
 * Adds up the time for which all enemies are down, the hero lives and no win screen shows; any
 * frame that breaks this sets the count back to zero.
 */
#include "game/autoplay/WinFollowsLastDeath.h"

#include <algorithm>

std::optional<std::string> WinFollowsLastDeath::Check(const PlayFacts& facts) {
    // all_of is true for an empty list, so a level without enemies needs its own test.
    const bool allDown =
        !facts.enemies.empty() && std::all_of(facts.enemies.begin(), facts.enemies.end(),
                                              [](const PlayFacts::Enemy& e) { return e.health <= 0.0f; });
    if (!allDown || !facts.hero || !facts.heroAlive || facts.winScreenUp) {
        _waited = 0.0f;
        return std::nullopt;
    }
    _waited += facts.seconds;
    if (_waited <= Grace) return std::nullopt;
    return "every enemy is down and the hero stands, but no win screen came up within 2 s";
}
