#include "game/level/LoadDataSettings.h"

#include "platform/core/FileSystem.h"

std::optional<DataSettings> LoadDataSettings::Load() const {
    if (!engine::FileSystem::Exists(Path())) return DataSettings{true, true, true};
    const std::optional<std::string> text = ReadText();
    if (!text) return std::nullopt;
    std::string why;
    std::optional<DataSettings> record = DataSettings::FromJson(*text, why);
    if (!record) WarnDamaged(why);
    return record;
}
