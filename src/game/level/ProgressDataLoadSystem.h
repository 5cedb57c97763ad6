#pragma once

#include <filesystem>

#include "game/level/UserProgress.h"

/// Applies the progress files to the progress in memory, entry by entry in list order.
class ProgressDataLoadSystem {
public:
    ProgressDataLoadSystem() = delete;

    /// Sets each hero's IsUse from the record at its position. Names in the file are not compared;
    /// extra records are ignored; heroes without a usable record keep their value.
    static void LoadCharacters(const std::filesystem::path& characterDataPath, UserProgress& progress);
    /// Sets each level's Passed from the record at its position, by the same rules.
    static void LoadLevels(const std::filesystem::path& levelsDataPath, UserProgress& progress);
};
