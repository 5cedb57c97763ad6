/*
 * Reports a hero with no health left that is still running a path.
 */
#include "game/autoplay/DeadHeroNeverRuns.h"

std::optional<std::string> DeadHeroNeverRuns::Check(const PlayFacts& facts) {
    if (!facts.hero || facts.heroAlive || !facts.heroRunning) return std::nullopt;
    return "the hero has no health left and runs a path";
}
