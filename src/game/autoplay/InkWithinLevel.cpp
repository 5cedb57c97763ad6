/*
 * Checks the hero's ink against a range whose lower end follows the segment that overdrew it.
 */
#include "game/autoplay/InkWithinLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

std::optional<std::string> InkWithinLevel::Check(const PlayFacts& facts) {
    if (!facts.hero || !facts.ink) return std::nullopt;
    const float ink = *facts.ink;
    const float maximum = facts.inkMaximum.value_or(INFINITY);
    if (ink >= 0.0f) _overspend = 0.0f;
    // Kept as a maximum, so the allowance survives the path being emptied: ink at -0.3 after a 0.4
    // segment stays within -0.4.
    _overspend = std::max(_overspend, facts.lastSegment);
    const float minimum = -_overspend;
    if (!std::isnan(ink) && ink >= minimum - Slack && ink <= maximum + Slack) return std::nullopt;
    char text[128];
    std::snprintf(text, sizeof text, "the hero's ink is %g, outside %g (the last segment's overspend) to %g",
                  static_cast<double>(ink), static_cast<double>(minimum), static_cast<double>(maximum));
    return std::string(text);
}
