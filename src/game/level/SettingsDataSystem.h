#pragma once

#include <filesystem>

class UserSettings;
namespace engine {
class AudioMixer;
}

/// Carries the shared settings ("User/UserSettings") between runs, in one file of the player's data
/// directory, and sets the audio mixer's music and sound volumes when loading.
class SettingsDataSystem {
public:
    SettingsDataSystem() = delete;

    static constexpr const char* PathToUserSettings = "User/UserSettings";
    static constexpr const char* PathToSettingsData = "SettingsData.json";
    static constexpr const char* PathToAudioMixer = "Audio/Mixer";

    static void LoadData();
    /// False (error logged, old file kept) when the file could not be written.
    static bool SaveData();

private:
    static UserSettings* _settings();
    static engine::AudioMixer* _mixer();
    static std::filesystem::path _settingsDataPath();
};
