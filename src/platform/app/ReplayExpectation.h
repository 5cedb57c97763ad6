#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/app/SessionReport.h"

namespace engine {

/// What a replay promises about the end of its run, checked against the game's report:
///
///     "expect": {"level": "Level_1", "outcome": "none", "heroNear": [0, 0, 2], "within": 0.5,
///                "inkAtLeast": 2.5, "inkAtMost": 9, "healthAtLeast": 0.1, "healthAtMost": 0.5,
///                "gone": ["Box"], "near": [{"object": "Enemy1(Shadow)/Body", "at": [2, 0, 3],
///                "within": 2.5}], "invariants": "hold"}
///
/// Every key is optional; an empty expectation always holds. "within" (default 0.5 world units)
/// belongs to "heroNear" and is the largest straight-line distance accepted. "healthAtLeast" and
/// "healthAtMost" bound the hero's health at the end; "gone" names objects that must no longer be in
/// the loaded scenes (the application looks them up, see SessionReport::present). "near" names
/// objects by path (an object anywhere in the loaded scenes, then children below it: the body of the
/// preview copy of an enemy while the finger is still down) that must stand within "within" of "at"
/// at the end (see SessionReport::placed). "invariants": "hold"
/// asks for the game's rules of play (those the --chaos player checks) to hold in every frame of
/// the run; the application watches them, this class only carries the promise.
class ReplayExpectation {
public:
    /// Reads an "expect" object; on bad data returns nothing with `problem` naming the key.
    static std::optional<ReplayExpectation> FromJson(const nlohmann::json& expect, std::string& problem);

    /// Nothing when every promise holds; otherwise what failed, each promise set against the fact.
    std::optional<std::string> Check(const SessionReport& report) const;

    /// The run must keep every rule of play in every frame.
    bool InvariantsHold() const { return _invariantsHold; }
    /// The names of the objects that must be gone at the end.
    const std::vector<std::string>& Gone() const { return _gone; }

    /// An object that must end near a point.
    struct Near {
        std::string object;
        glm::vec3 at{0.0f};
        float within = 0.5f;
    };
    const std::vector<Near>& NearPoints() const { return _near; }

private:
    bool _invariantsHold = false;
    std::optional<std::string> _level;
    std::optional<SessionReport::Outcome> _outcome;
    std::optional<glm::vec3> _heroNear;
    float _within = 0.5f;
    std::optional<float> _inkAtLeast;
    std::optional<float> _inkAtMost;
    std::optional<float> _healthAtLeast;
    std::optional<float> _healthAtMost;
    std::vector<std::string> _gone;
    std::vector<Near> _near;
};

}  // namespace engine
