#pragma once

#include <filesystem>

class UserSettings;

/// Writes the settings in memory to the settings file.
class SettingsDataSaveSystem {
public:
    SettingsDataSaveSystem() = delete;

    /// False (error logged, old file kept) when the file could not be written.
    static bool Save(const std::filesystem::path& settingsDataPath, const UserSettings& settings);
};
