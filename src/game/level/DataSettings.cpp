/*
 * Turns the three settings switches into JSON text and back, giving a whole record or none.
 */
#include "game/level/DataSettings.h"

#include "game/level/RecordJson.h"

std::string DataSettings::ToJson() const {
    nlohmann::ordered_json record;
    record["Music"] = Music;
    record["Sound"] = Sound;
    record["Vibration"] = Vibration;
    return RecordJson::Write(record);
}

std::optional<DataSettings> DataSettings::FromJson(std::string_view text, std::string& why) {
    const std::optional<nlohmann::json> object = RecordJson::ReadObject(text, why);
    DataSettings record;
    // The defaults of true don't stand in for a field that fails to read: one failure rejects the
    // whole record, so the caller must handle an empty result.
    if (!object || !RecordJson::ReadBool(*object, "Music", record.Music, why) ||
        !RecordJson::ReadBool(*object, "Sound", record.Sound, why) ||
        !RecordJson::ReadBool(*object, "Vibration", record.Vibration, why))
        return std::nullopt;
    return record;
}
