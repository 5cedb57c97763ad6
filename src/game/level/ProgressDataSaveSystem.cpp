/*
 * Hands each list to its own saver and passes the result back. List order matters here, since
 * loading matches records to entries by position.
 */
#include "game/level/ProgressDataSaveSystem.h"

#include "game/level/SaveDataHeroes.h"
#include "game/level/SaveDataLevels.h"

bool ProgressDataSaveSystem::SaveCharacters(const std::filesystem::path& heroesDataPath,
                                            const UserProgress& progress) {
    return SaveDataHeroes(heroesDataPath, progress.Characters()).Save();
}

bool ProgressDataSaveSystem::SaveLevels(const std::filesystem::path& levelsDataPath,
                                        const UserProgress& progress) {
    return SaveDataLevels(levelsDataPath, progress.Levels()).Save();
}
