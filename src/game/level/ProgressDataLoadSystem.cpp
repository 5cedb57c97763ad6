/*
 * Pairs records with the heroes or levels in memory purely by index, so reordering either list
 * changes which entry a saved record lands on.
 */
#include "game/level/ProgressDataLoadSystem.h"

#include "game/level/LoadDataHeroes.h"
#include "game/level/LoadDataLevels.h"

void ProgressDataLoadSystem::LoadCharacters(const std::filesystem::path& characterDataPath,
                                            UserProgress& progress) {
    const std::vector<std::optional<DataCharacter>> records =
        LoadDataHeroes(characterDataPath, progress).Load();
    const std::vector<engine::Ref<Character>>& characters = progress.Characters();
    // The shorter list ends the loop: 5 records for 3 heroes apply 3. A damaged record or an unset
    // hero is skipped without shifting the later pairs.
    for (size_t i = 0; i < records.size() && i < characters.size(); ++i)
        if (records[i] && characters[i]) characters[i]->SetIsUse(records[i]->IsUse);
}

void ProgressDataLoadSystem::LoadLevels(const std::filesystem::path& levelsDataPath, UserProgress& progress) {
    const std::vector<std::optional<DataLevel>> records = LoadDataLevels(levelsDataPath, progress).Load();
    const std::vector<engine::Ref<Level>>& levels = progress.Levels();
    // Without a file the default records say not passed, so levels are then reset, not left alone.
    for (size_t i = 0; i < records.size() && i < levels.size(); ++i)
        if (records[i] && levels[i]) levels[i]->SetPassed(records[i]->Passed);
}
