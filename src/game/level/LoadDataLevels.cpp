/*
 * Gives the levels' records from the file or, without one, builds defaults whose names come from
 * list positions, not from the level assets.
 */
#include "game/level/LoadDataLevels.h"

#include "platform/core/FileSystem.h"

std::vector<std::optional<DataLevel>> LoadDataLevels::Load() const {
    if (engine::FileSystem::Exists(Path())) return ReadRecords<DataLevel>();
    std::vector<std::optional<DataLevel>> records;
    if (!_progress) return records;
    for (size_t i = 0; i < _progress->Levels().size(); ++i)
        records.push_back(DataLevel{"Level_" + std::to_string(i + 1), false});
    return records;
}
