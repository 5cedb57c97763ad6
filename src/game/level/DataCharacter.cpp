/*
 * Turns a hero's progress record into JSON text and back, rejecting text in which either field
 * fails to read.
 */
#include "game/level/DataCharacter.h"

#include "game/level/RecordJson.h"

std::string DataCharacter::ToJson() const {
    // The ordered type keeps insertion order; plain `nlohmann::json` would sort IsUse before Name.
    nlohmann::ordered_json record;
    record["Name"] = Name;
    record["IsUse"] = IsUse;
    return RecordJson::Write(record);
}

std::optional<DataCharacter> DataCharacter::FromJson(std::string_view text, std::string& why) {
    const std::optional<nlohmann::json> object = RecordJson::ReadObject(text, why);
    DataCharacter record;
    // Short-circuiting means `object` is dereferenced only when it holds a value.
    if (!object || !RecordJson::ReadString(*object, "Name", record.Name, why) ||
        !RecordJson::ReadBool(*object, "IsUse", record.IsUse, why))
        return std::nullopt;
    return record;
}
