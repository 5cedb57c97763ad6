/*
 * Pushes the switches in memory to the mixer, then reads the settings file and copies its three
 * values into the same settings object.
 */
#include "game/level/SettingsDataLoadSystem.h"

#include <string>

#include "game/level/LoadDataSettings.h"
#include "game/level/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"

void SettingsDataLoadSystem::Load(const std::filesystem::path& settingsDataPath, UserSettings& settings,
                                  engine::AudioMixer* mixer) {
    if (mixer) {
        SetParameterInAudioMixer(*mixer, "Music", settings.Music());
        SetParameterInAudioMixer(*mixer, "Sound", settings.Sound());
    }
    const std::optional<DataSettings> loaded = LoadDataSettings(settingsDataPath).Load();
    // Leaves before the first setter, so a failed read cannot leave the settings half updated.
    if (!loaded) return;
    settings.SetMusic(loaded->Music);
    settings.SetSound(loaded->Sound);
    settings.SetVibration(loaded->Vibration);
}

void SettingsDataLoadSystem::SetParameterInAudioMixer(engine::AudioMixer& mixer, const char* parameter,
                                                      bool isActiv) {
    // A parameter the mixer refuses costs only a warning; loading goes on with the rest.
    if (!mixer.SetFloat(parameter, isActiv ? 0.0f : -80.0f))
        engine::Log::Warning("audio mixer '" + mixer.Path() + "' exposes no parameter '" + parameter + "'");
}
