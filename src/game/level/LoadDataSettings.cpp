#include "game/level/LoadDataSettings.h"

#include "platform/core/FileSystem.h"

std::optional<DataSettings> LoadDataSettings::Load() const {
    if (!engine::FileSystem::Exists(Path())) return DataSettings{true, true, true};
    bool truncated = false;
    // One record of three switches: a file past this size can't be one and is not read further.
    const std::optional<std::string> text = ReadText(MaxSettingsBytes, truncated);
    if (!text) return std::nullopt;
    if (truncated) {
        WarnDamaged("larger than any settings file");
        return std::nullopt;
    }
    std::string why;
    std::optional<DataSettings> record = DataSettings::FromJson(*text, why);
    if (!record) WarnDamaged(why);
    return record;
}
