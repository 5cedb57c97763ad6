#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The stored progress of a level: one line of its progress file.
struct DataLevel {
    std::string Name;
    bool Passed = false;

    /// The record as one compact JSON object, keys in field order.
    std::string ToJson() const;
    /// The record in one line of text, or nothing with `why` saying what is wrong.
    static std::optional<DataLevel> FromJson(std::string_view text, std::string& why);
};
