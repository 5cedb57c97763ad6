/*
 * Gives the heroes' records from the file or, without one, builds defaults from the progress.
 */
#include "game/level/LoadDataHeroes.h"

#include "platform/core/FileSystem.h"

std::vector<std::optional<DataCharacter>> LoadDataHeroes::Load() const {
    if (engine::FileSystem::Exists(Path())) return ReadRecords<DataCharacter>();
    std::vector<std::optional<DataCharacter>> records;
    if (!_progress) return records;
    // An unset hero still gets a record, with an empty name, to keep positions aligned.
    for (const engine::Ref<Character>& character : _progress->Characters())
        records.push_back(DataCharacter{character ? character->Name() : std::string(), records.empty()});
    return records;
}
