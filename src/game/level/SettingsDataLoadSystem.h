#pragma once

#include <filesystem>

class UserSettings;
namespace engine {
class AudioMixer;
}

/// Applies the settings file to the settings in memory.
class SettingsDataLoadSystem {
public:
    SettingsDataLoadSystem() = delete;

    /// Sets the mixer's "Music" and "Sound" from the switches held before reading (the audio code
    /// applies the loaded ones when it starts), then stores the file's switches into `settings`: all
    /// on without a file, unchanged when the file holds no usable record. `mixer` may be null.
    static void Load(const std::filesystem::path& settingsDataPath, UserSettings& settings,
                     engine::AudioMixer* mixer);

private:
    /// Full volume (0 dB) when on, silence (-80 dB) when off.
    static void SetParameterInAudioMixer(engine::AudioMixer& mixer, const char* parameter, bool isActiv);
};
