/*
 * Copies the three switches out of the settings into a temporary saver and passes its result
 * straight back.
 */
#include "game/level/SettingsDataSaveSystem.h"

#include "game/level/SaveDataSettings.h"
#include "game/level/UserSettings.h"

bool SettingsDataSaveSystem::Save(const std::filesystem::path& settingsDataPath,
                                  const UserSettings& settings) {
    return SaveDataSettings(settingsDataPath, settings.Music(), settings.Sound(), settings.Vibration())
        .Save();
}
