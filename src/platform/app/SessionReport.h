#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {

/// What a scripted or automatic run ended with, as the game reports it: the facts a replay's
/// expectation is checked against and the one summary line the run prints.
struct SessionReport {
    enum class Outcome { None, Win, Defeat };

    /// The level being played; empty while none is loaded.
    std::string level;
    Outcome outcome = Outcome::None;
    /// The frames the run stepped.
    long frames = 0;
    /// Where the hero stands, once there is one.
    std::optional<glm::vec3> hero;
    /// The hero's ink, once there is a hero.
    std::optional<float> ink;
    /// The hero's health, once there is a hero.
    std::optional<float> health;
    /// Of the objects a replay expects to be gone, those still in the loaded scenes (by name).
    std::vector<std::string> present;
    /// Of the objects a replay expects near a point (by path), where each stands at the end; none for
    /// one that is not in the loaded scenes.
    std::vector<std::pair<std::string, std::optional<glm::vec3>>> placed;

    /// "none", "win" or "defeat": the words of the summary line and of replay expectations.
    static std::string_view OutcomeName(Outcome outcome);
    static std::optional<Outcome> OutcomeFromName(std::string_view name);

    /// One line, for example
    /// `summary: level Level_1, outcome none, frames 240, hero (0.00, 0.00, -6.00), ink 10.00`;
    /// "-" stands for a fact the run never had (no level, no hero).
    std::string SummaryLine() const;
};

}  // namespace engine
