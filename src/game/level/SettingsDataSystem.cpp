/*
 * Looks up the settings asset and the file path on each call and hands them to the load or save
 * system. Both directions build the path in the same helper, so they use the same file.
 */
#include "game/level/SettingsDataSystem.h"

#include "game/level/SettingsDataLoadSystem.h"
#include "game/level/SettingsDataSaveSystem.h"
#include "game/level/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/FileSystem.h"
#include "platform/scene/Assets.h"

UserSettings* SettingsDataSystem::_settings() {
    return engine::Assets::Load<UserSettings>(PathToUserSettings);
}

engine::AudioMixer* SettingsDataSystem::_mixer() {
    return engine::Assets::Load<engine::AudioMixer>(PathToAudioMixer);
}

std::filesystem::path SettingsDataSystem::_settingsDataPath() {
    return engine::FileSystem::Join(engine::FileSystem::DataDirectory(), PathToSettingsData);
}

void SettingsDataSystem::LoadData() {
    UserSettings* settings = _settings();
    // Without the settings asset the mixer is not touched either.
    if (!settings) return;
    SettingsDataLoadSystem::Load(_settingsDataPath(), *settings, _mixer());
}

bool SettingsDataSystem::SaveData() {
    const UserSettings* settings = _settings();
    // With no asset the && skips the write, so the old file stays as it is.
    return settings && SettingsDataSaveSystem::Save(_settingsDataPath(), *settings);
}
