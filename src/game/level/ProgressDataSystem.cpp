/*
 * Connects the shared progress asset with its two files in the data directory. Saving and loading
 * both fetch the same asset and resolve the same paths, then leave the work to the save and load
 * systems. When the asset is not found, saving reports false and loading does nothing.
 */
#include "game/level/ProgressDataSystem.h"

#include "game/level/ProgressDataLoadSystem.h"
#include "game/level/ProgressDataSaveSystem.h"
#include "game/level/UserProgress.h"
#include "platform/core/FileSystem.h"
#include "platform/scene/Assets.h"

UserProgress* ProgressDataSystem::_progress() {
    return engine::Assets::Load<UserProgress>(PathToUserProgress);
}

std::filesystem::path ProgressDataSystem::_characterDataPath() {
    return engine::FileSystem::Join(engine::FileSystem::DataDirectory(), PathToHeroesData);
}

std::filesystem::path ProgressDataSystem::_levelsDataPath() {
    return engine::FileSystem::Join(engine::FileSystem::DataDirectory(), PathToLevelsData);
}

bool ProgressDataSystem::SaveData() {
    const UserProgress* progress = _progress();
    if (!progress) return false;
    // Both results are stored before they are combined; calling the savers inside the && would
    // skip the levels whenever the heroes failed.
    const bool characters = ProgressDataSaveSystem::SaveCharacters(_characterDataPath(), *progress);
    const bool levels = ProgressDataSaveSystem::SaveLevels(_levelsDataPath(), *progress);
    return characters && levels;
}

void ProgressDataSystem::LoadData() {
    UserProgress* progress = _progress();
    if (!progress) return;
    ProgressDataLoadSystem::LoadCharacters(_characterDataPath(), *progress);
    ProgressDataLoadSystem::LoadLevels(_levelsDataPath(), *progress);
}
