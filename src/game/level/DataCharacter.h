#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The stored progress of a hero: one line of its progress file.
struct DataCharacter {
    std::string Name;
    bool IsUse = false;

    /// The record as one compact JSON object, keys in field order.
    std::string ToJson() const;
    /// The record in one line of text, or nothing with `why` saying what is wrong.
    static std::optional<DataCharacter> FromJson(std::string_view text, std::string& why);
};
