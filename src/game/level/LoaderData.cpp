/*
 * Reads the text of a player file and words the warnings for the record readers built on it.
 * Nothing here throws away values already in memory: a failed read or a damaged record comes back
 * as nothing, and the caller skips it.
 */
#include "game/level/LoaderData.h"

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

std::optional<std::string> LoaderData::ReadText(size_t maxBytes, bool& truncated) const {
    std::optional<std::string> text = engine::FileSystem::ReadAll(_path, maxBytes, &truncated);
    // A file that does not exist gives nothing silently; only one that is there but unreadable is
    // worth a warning.
    if (!text && engine::FileSystem::Exists(_path))
        engine::Log::Warning("'" + _path.string() + "' cannot be read; the values in memory are kept");
    return text;
}

void LoaderData::WarnDamaged(const std::string& why, std::optional<size_t> line) const {
    std::string where = "'" + _path.string() + "'";
    if (line) where += " line " + std::to_string(*line);
    engine::Log::Warning(where + " holds no usable record (" + why + "); the values in memory are kept");
}

// With 5 damaged lines, ReadRecords warns about the first 3 and passes 2 here.
void LoaderData::WarnMoreDamaged(size_t count) const {
    engine::Log::Warning("'" + _path.string() + "': " + std::to_string(count) + " more line" +
                         (count == 1 ? "" : "s") + " hold no usable record; the values in memory are kept");
}

void LoaderData::WarnTooLarge(size_t lines) const {
    engine::Log::Warning("'" + _path.string() + "' is larger than any player file; only its first " +
                         std::to_string(lines) + " line" + (lines == 1 ? " was" : "s were") + " read");
}
