/*
 * Reads the "expect" object of a replay and later compares it with the report of the run. FromJson
 * is strict and stops at the first key it can't use, so that a mistake in the object is not taken
 * for an expectation that holds. Check works the other way: it goes on past a failure and joins
 * what it finds into one text, returning nothing when the report fits. Expectations that were not
 * given are not compared.
 */
#include "platform/app/ReplayExpectation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using nlohmann::json;

// `out` is written only on success. The finite test catches a number that is valid JSON but too
// large for a float, such as 1e39, which would become infinite.
bool ReadNumber(const json& value, const char* key, float& out, std::string& problem) {
    const bool good = value.is_number() && std::isfinite(value.get<float>());
    if (good)
        out = value.get<float>();
    else
        problem = std::string("'") + key + "' must be a number";
    return good;
}

/// Reads [x, y, z], three finite numbers.
bool ReadPoint(const json& value, glm::vec3& point) {
    // `good` leads the loop's condition, so reading stops at the first bad element. [1, 2, "x"]
    // leaves the first two numbers already written to `point`, so a caller must drop it when this
    // returns false.
    bool good = value.is_array() && value.size() == 3;
    for (size_t i = 0; good && i < 3; ++i) {
        good = value[i].is_number() && std::isfinite(value[i].get<float>());
        if (good) point[static_cast<glm::length_t>(i)] = value[i].get<float>();
    }
    return good;
}

// For messages only; Check compares the unrounded values. A distance of 2.004 against a limit of 2
// therefore fails, and the text shows 2.00 on both sides.
std::string TwoDecimals(float value) {
    // A value that rounds to zero reads "0.00", not "-0.00".
    if (std::fabs(value) < 0.005f) value = 0.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

void Add(std::string& failures, const std::string& failure) {
    if (!failures.empty()) failures += "; ";
    failures += failure;
}

}  // namespace

// Fills a local object and returns it only once the keys are all accepted, so a caller never gets
// a half-read expectation; on failure `problem` holds the reason.
std::optional<ReplayExpectation> ReplayExpectation::FromJson(const json& expect, std::string& problem) {
    if (!expect.is_object()) {
        problem = "'expect' must be an object";
        return std::nullopt;
    }
    ReplayExpectation out;
    for (const auto& [key, value] : expect.items()) {
        float number = 0.0f;
        if (key == "level") {
            // The type test has to come first: get_ref throws when the value is not a string.
            if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                problem = "'level' must be a level's name";
                return std::nullopt;
            }
            out._level = value.get<std::string>();
        } else if (key == "outcome") {
            out._outcome = value.is_string()
                               ? SessionReport::OutcomeFromName(value.get_ref<const std::string&>())
                               : std::nullopt;
            if (!out._outcome) {
                problem = "'outcome' must be \"none\", \"win\" or \"defeat\"";
                return std::nullopt;
            }
        } else if (key == "heroNear") {
            glm::vec3 point{0.0f};
            bool good = value.is_array() && value.size() == 3;
            for (size_t i = 0; good && i < 3; ++i) {
                good = value[i].is_number() && std::isfinite(value[i].get<float>());
                if (good) point[static_cast<glm::length_t>(i)] = value[i].get<float>();
            }
            if (!good) {
                problem = "'heroNear' must be three numbers [x, y, z] (a world position)";
                return std::nullopt;
            }
            out._heroNear = point;
        } else if (key == "within") {
            if (!ReadNumber(value, "within", number, problem)) return std::nullopt;
            // A distance is at least 0, so no hero position could meet a negative limit. 0 is
            // accepted and asks for the exact point.
            if (number < 0.0f) {
                problem = "'within' must be a distance of at least 0";
                return std::nullopt;
            }
            out._within = number;
        } else if (key == "inkAtLeast" || key == "inkAtMost") {
            if (!ReadNumber(value, key.c_str(), number, problem)) return std::nullopt;
            (key == "inkAtLeast" ? out._inkAtLeast : out._inkAtMost) = number;
        } else if (key == "healthAtLeast" || key == "healthAtMost") {
            if (!ReadNumber(value, key.c_str(), number, problem)) return std::nullopt;
            (key == "healthAtLeast" ? out._healthAtLeast : out._healthAtMost) = number;
        } else if (key == "gone") {
            bool good = value.is_array();
            for (size_t i = 0; good && i < value.size(); ++i)
                good = value[i].is_string() && !value[i].get_ref<const std::string&>().empty();
            if (!good) {
                problem = "'gone' must be a list of object names";
                return std::nullopt;
            }
            for (const json& name : value) out._gone.push_back(name.get<std::string>());
        } else if (key == "near") {
            bool good = value.is_array();
            for (size_t i = 0; good && i < value.size(); ++i) {
                const json& entry = value[i];
                Near near;
                // Size 3 together with the three `contains` tests admits exactly these keys, so an
                // extra or misspelled one is refused. Each `contains` must stand before its
                // subscript, because operator[] on a const object needs the key to exist.
                good = entry.is_object() && entry.size() == 3 && entry.contains("object") &&
                       entry["object"].is_string() &&
                       !entry["object"].get_ref<const std::string&>().empty() && entry.contains("at") &&
                       ReadPoint(entry["at"], near.at) && entry.contains("within") &&
                       entry["within"].is_number() && std::isfinite(entry["within"].get<float>()) &&
                       entry["within"].get<float>() >= 0.0f;
                if (!good) break;
                near.object = entry["object"].get<std::string>();
                near.within = entry["within"].get<float>();
                out._near.push_back(std::move(near));
            }
            if (!good) {
                problem =
                    "'near' must be a list of {\"object\": a name or path, \"at\": [x, y, z], \"within\": a "
                    "distance of at least 0}";
                return std::nullopt;
            }
        } else if (key == "invariants") {
            if (!value.is_string() || value.get_ref<const std::string&>() != "hold") {
                problem = "'invariants' must be \"hold\"";
                return std::nullopt;
            }
            // Check does not read this; the rules are watched after each frame of the run.
            out._invariantsHold = true;
        } else {
            // Ignoring the key would let a misspelled expectation, such as "inkAtLest", go
            // unchecked.
            problem = "unknown key '" + key + "' in 'expect'";
            return std::nullopt;
        }
    }
    // Waits until the loop is done, so the order of the keys doesn't matter. It asks the JSON
    // because `_within` is a plain number and can't tell whether it was given.
    if (expect.contains("within") && !out._heroNear) {
        problem = "'within' needs 'heroNear'";
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> ReplayExpectation::Check(const SessionReport& report) const {
    std::string failures;
    if (_level && report.level != *_level)
        Add(failures,
            "level " + (report.level.empty() ? std::string("-") : report.level) + ", expected " + *_level);
    if (_outcome && report.outcome != *_outcome)
        Add(failures, "outcome " + std::string(SessionReport::OutcomeName(report.outcome)) + ", expected " +
                          std::string(SessionReport::OutcomeName(*_outcome)));
    // The limit is inclusive: a hero at (3, 0, 4) is 5 from the origin and passes with a limit of
    // 5, but not with 4. Written as !(d <= limit), the test also fails a distance that is not a
    // number, which `d > limit` would let through.
    if (_heroNear) {
        if (!report.hero)
            Add(failures, "no hero, expected one near the given point");
        else if (const float d = glm::distance(*report.hero, *_heroNear); !(d <= _within))
            Add(failures, "hero " + TwoDecimals(d) + " from (" + TwoDecimals(_heroNear->x) + ", " +
                              TwoDecimals(_heroNear->y) + ", " + TwoDecimals(_heroNear->z) +
                              "), expected within " + TwoDecimals(_within));
    }
    // One failure covers both bounds; the two comparisons below are then skipped because the
    // report has no ink.
    if ((_inkAtLeast || _inkAtMost) && !report.ink) Add(failures, "no ink to compare (no hero)");
    if (report.ink && _inkAtLeast && !(*report.ink >= *_inkAtLeast))
        Add(failures, "ink " + TwoDecimals(*report.ink) + ", expected at least " + TwoDecimals(*_inkAtLeast));
    if (report.ink && _inkAtMost && !(*report.ink <= *_inkAtMost))
        Add(failures, "ink " + TwoDecimals(*report.ink) + ", expected at most " + TwoDecimals(*_inkAtMost));
    if ((_healthAtLeast || _healthAtMost) && !report.health) Add(failures, "no health to compare (no hero)");
    if (report.health && _healthAtLeast && !(*report.health >= *_healthAtLeast))
        Add(failures, "hero's health " + TwoDecimals(*report.health) + ", expected at least " +
                          TwoDecimals(*_healthAtLeast));
    if (report.health && _healthAtMost && !(*report.health <= *_healthAtMost))
        Add(failures, "hero's health " + TwoDecimals(*report.health) + ", expected at most " +
                          TwoDecimals(*_healthAtMost));
    // Starts from the names still present, so a name the report doesn't list passes, whether the
    // object went away or was never there. Names must match exactly.
    for (const std::string& name : report.present)
        if (std::find(_gone.begin(), _gone.end(), name) != _gone.end())
            Add(failures, "'" + name + "' still there, expected it gone");
    for (const Near& near : _near) {
        const auto placed = std::find_if(report.placed.begin(), report.placed.end(),
                                         [&](const auto& entry) { return entry.first == near.object; });
        const std::string where = "(" + TwoDecimals(near.at.x) + ", " + TwoDecimals(near.at.y) + ", " +
                                  TwoDecimals(near.at.z) + ")";
        // A name the report doesn't list and one listed without a position give the same failure.
        if (placed == report.placed.end() || !placed->second)
            Add(failures, "no '" + near.object + "', expected it near " + where);
        else if (const float d = glm::distance(*placed->second, near.at); !(d <= near.within))
            Add(failures, "'" + near.object + "' " + TwoDecimals(d) + " from " + where +
                              ", expected within " + TwoDecimals(near.within));
    }
    if (failures.empty()) return std::nullopt;
    return failures;
}

}  // namespace engine
