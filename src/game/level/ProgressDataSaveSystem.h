#pragma once

#include <filesystem>

#include "game/level/UserProgress.h"

/// Writes the progress in memory to the progress files.
class ProgressDataSaveSystem {
public:
    ProgressDataSaveSystem() = delete;

    /// One record per hero, in list order; false (error logged, old file kept) when not written.
    static bool SaveCharacters(const std::filesystem::path& heroesDataPath, const UserProgress& progress);
    /// One record per level, in play order; false (error logged, old file kept) when not written.
    static bool SaveLevels(const std::filesystem::path& levelsDataPath, const UserProgress& progress);
};
