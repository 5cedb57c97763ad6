#include "game/level/LoaderData.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

std::optional<std::string> LoaderData::ReadText() const {
    std::optional<std::string> text = engine::FileSystem::ReadAll(_path);
    if (!text && engine::FileSystem::Exists(_path))
        engine::Log::Warning("'" + _path.string() + "' cannot be read; the values in memory are kept");
    return text;
}

void LoaderData::WarnDamaged(const std::string& why, std::optional<size_t> line) const {
    std::string where = "'" + _path.string() + "'";
    if (line) where += " line " + std::to_string(*line);
    engine::Log::Warning(where + " holds no usable record (" + why + "); the values in memory are kept");
}
