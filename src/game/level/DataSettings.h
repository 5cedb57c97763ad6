#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The stored settings: the whole content of the settings file.
struct DataSettings {
    bool Music = true;
    bool Sound = true;
    bool Vibration = true;

    /// The record as one compact JSON object, keys in field order.
    std::string ToJson() const;
    /// The record in `text`, or nothing with `why` saying what is wrong.
    static std::optional<DataSettings> FromJson(std::string_view text, std::string& why);
};
