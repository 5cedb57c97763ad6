#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// The JSON both progress and settings records are stored in: compact text with the keys in the
/// order they were added, read back leniently (spacing and unknown keys are allowed) but with every
/// field of the record required.
namespace RecordJson {

/// Compact text of `record`: no spaces, keys in insertion order, UTF-8 strings as they are.
std::string Write(const nlohmann::ordered_json& record);

/// The JSON object in `text`, or nothing with `why` saying what is wrong (never the text itself).
std::optional<nlohmann::json> ReadObject(std::string_view text, std::string& why);

/// The boolean or string under `key`; false with `why` when it is missing or of another type.
bool ReadBool(const nlohmann::json& object, const char* key, bool& value, std::string& why);
bool ReadString(const nlohmann::json& object, const char* key, std::string& value, std::string& why);

}  // namespace RecordJson
