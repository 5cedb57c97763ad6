/*
 * Puts a run's result into words: the outcome names and the summary line. Both directions of the
 * name lookup use one table, so a printed outcome reads back as the same value.
 */
#include "platform/app/SessionReport.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Indexed by the enum's value, so the order must match Outcome: Defeat is 2 and finds "defeat". A
// new outcome needs its name at the same position.
constexpr std::array kOutcomeNames{std::string_view("none"), std::string_view("win"),
                                   std::string_view("defeat")};

std::string Fixed(float value) {
    // A value that rounds to zero reads "0.00", not "-0.00".
    if (std::fabs(value) < 0.005f) value = 0.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

}  // namespace

std::string_view SessionReport::OutcomeName(Outcome outcome) {
    return kOutcomeNames[static_cast<size_t>(outcome)];
}

// The match is exact, case included: "Win" gives nothing.
std::optional<SessionReport::Outcome> SessionReport::OutcomeFromName(std::string_view name) {
    for (size_t i = 0; i < kOutcomeNames.size(); ++i)
        if (kOutcomeNames[i] == name) return static_cast<Outcome>(i);
    return std::nullopt;
}

std::string SessionReport::SummaryLine() const {
    std::string line = "summary: level " + (level.empty() ? std::string("-") : level);
    line += ", outcome " + std::string(OutcomeName(outcome));
    line += ", frames " + std::to_string(frames);
    line += ", hero " + (hero ? "(" + Fixed(hero->x) + ", " + Fixed(hero->y) + ", " + Fixed(hero->z) + ")"
                              : std::string("-"));
    line += ", ink " + (ink ? Fixed(*ink) : std::string("-"));
    return line;
}

}  // namespace engine
