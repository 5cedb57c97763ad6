/*
 * Reports a living hero that is out past the level's bounds or sunk into a floor it stands well
 * over.
 */
#include "game/autoplay/HeroInsideLevel.h"

#include <cstdio>

namespace {

std::string Where(const glm::vec3& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z));
    return text;
}

bool Over(const engine::Bounds& b, const glm::vec3& p, float slack) {
    return p.x >= b.min.x - slack && p.x <= b.max.x + slack && p.z >= b.min.z - slack &&
           p.z <= b.max.z + slack;
}

}  // namespace

std::optional<std::string> HeroInsideLevel::Check(const PlayFacts& facts) {
    if (!facts.hero || !facts.heroAlive || !facts.extent) return std::nullopt;
    const glm::vec3& p = facts.heroPosition;
    // Height is bounded only from above here; sinking is left to the floor test.
    if (!Over(*facts.extent, p, Slack) || p.y > facts.extent->max.y + 10.0f)
        return "the living hero is at " + Where(p) + ", outside the level";
    // Negative slack shrinks the slab: one from x 0 to 10 is tested from 1 to 9. With its top at y
    // 0, a hero at y -0.4 passes and one at -0.6 is reported.
    for (const engine::Bounds& floor : facts.floors)
        // At a step's foot the hero's middle may already be over the higher slab: only well inside counts.
        if (Over(floor, p, -StepReach) && p.y < floor.max.y - Slack) {
            char top[32];
            std::snprintf(top, sizeof top, "%.2f", static_cast<double>(floor.max.y));
            return "the living hero is at " + Where(p) + ", below the top of the floor under it (y " + top +
                   ")";
        }
    return std::nullopt;
}
