/*
 * Turns a level's progress record into JSON text and back, giving a whole record or none.
 */
#include "game/level/DataLevel.h"

#include "game/level/RecordJson.h"

std::string DataLevel::ToJson() const {
    nlohmann::ordered_json record;
    record["Name"] = Name;
    record["Passed"] = Passed;
    return RecordJson::Write(record);
}

std::optional<DataLevel> DataLevel::FromJson(std::string_view text, std::string& why) {
    const std::optional<nlohmann::json> object = RecordJson::ReadObject(text, why);
    DataLevel record;
    // Reading stops at the first failure; if Passed fails, the Name already filled in is dropped
    // with the local record.
    if (!object || !RecordJson::ReadString(*object, "Name", record.Name, why) ||
        !RecordJson::ReadBool(*object, "Passed", record.Passed, why))
        return std::nullopt;
    return record;
}
