/*
 * Turns records into JSON text and back for the player's files. Reading goes in two steps, first
 * the whole object, then each field by key, and a step that fails explains itself in `why`, which
 * ends up in the reader's warning.
 */
#include "game/level/RecordJson.h"

#include "platform/core/JsonText.h"

namespace RecordJson {

// The indent of -1 keeps a record on one line, as ReadRecords takes each line for one record.
std::string Write(const nlohmann::ordered_json& record) {
    // Names come from asset file names; a stray invalid byte must not stop the save.
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<nlohmann::json> ReadObject(std::string_view text, std::string& why) {
    nlohmann::json parsed;
    if (!engine::JsonText::Parse(text, parsed, why)) return std::nullopt;
    if (!parsed.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    return parsed;
}

// Strict about type: 1 or "true" is refused, and `value` is left untouched on failure.
bool ReadBool(const nlohmann::json& object, const char* key, bool& value, std::string& why) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_boolean()) {
        why = std::string("\"") + key + "\" is missing or not true/false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

// An empty string is accepted; a missing key, null or a number is not.
bool ReadString(const nlohmann::json& object, const char* key, std::string& value, std::string& why) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        why = std::string("\"") + key + "\" is missing or not a string";
        return false;
    }
    value = it->get<std::string>();
    return true;
}

}  // namespace RecordJson
