/*
 * Parses the heroes, levels and settings files line by line with the record type that belongs to
 * each, and words the first problem found. During play a file is read only when its write time has
 * changed; the check at the end reads them all again whatever their times.
 */
#include "game/autoplay/PlayerFilesValid.h"

#include <string_view>
#include <system_error>

#include "game/level/DataCharacter.h"
#include "game/level/DataLevel.h"
#include "game/level/DataSettings.h"
#include "game/level/ProgressDataSystem.h"
#include "game/level/SettingsDataSystem.h"
#include "platform/core/FileSystem.h"

namespace {

// The order matters: a file's index here is also its slot in _seen, which has room for three.
constexpr std::array kFiles{ProgressDataSystem::PathToHeroesData, ProgressDataSystem::PathToLevelsData,
                            SettingsDataSystem::PathToSettingsData};

template <class Record>
std::optional<std::string> Lines(const std::string& text, const char* name) {
    if (text.empty()) return std::string(name) + " is empty";
    std::string_view rest = text;
    for (size_t line = 1;; ++line) {
        const size_t end = rest.find('\n');
        std::string why;
        if (!Record::FromJson(rest.substr(0, end), why))
            return std::string(name) + " line " + std::to_string(line) + " holds no record (" + why + ")";
        // This has to come before the cut: npos + 1 wraps to 0, so nothing would be removed and
        // the last line would be parsed forever. Text ending in a newline leaves an empty last
        // piece, which is parsed too.
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

std::optional<std::string> PlayerFilesValid::Problem(const char* name) {
    const std::filesystem::path path = engine::FileSystem::Join(engine::FileSystem::DataDirectory(), name);
    if (!engine::FileSystem::Exists(path)) return std::nullopt;
    const auto text = engine::FileSystem::ReadAll(path);
    if (!text) return std::string(name) + " can't be read";
    if (std::string_view(name) == ProgressDataSystem::PathToHeroesData)
        return Lines<DataCharacter>(*text, name);
    if (std::string_view(name) == ProgressDataSystem::PathToLevelsData) return Lines<DataLevel>(*text, name);
    return Lines<DataSettings>(*text, name);
}

std::optional<std::string> PlayerFilesValid::Check(const PlayFacts&) {
    for (size_t i = 0; i < kFiles.size(); ++i) {
        std::error_code error;
        const auto path = engine::FileSystem::Join(engine::FileSystem::DataDirectory(), kFiles[i]);
        const auto written = std::filesystem::last_write_time(path, error);
        // A file that does not exist yet gives an error here and is skipped.
        if (error || written == _seen[i]) continue;
        // Stored before the parse, so a damaged version is reported once here, not on each frame.
        _seen[i] = written;
        if (auto problem = Problem(kFiles[i])) return problem;
    }
    return std::nullopt;
}

std::optional<std::string> PlayerFilesValid::CheckAtEnd() {
    for (const char* name : kFiles)
        if (auto problem = Problem(name)) return problem;
    return std::nullopt;
}
