#pragma once

#include <optional>
#include <vector>

#include "game/level/DataLevel.h"
#include "game/level/LoaderData.h"
#include "game/level/UserProgress.h"
#include "platform/core/Ref.h"

/// Reads the levels' progress file.
class LoadDataLevels : public LoaderData {
public:
    LoadDataLevels(std::filesystem::path path, UserProgress& progress)
        : LoaderData(std::move(path)), _progress(&progress) {}

    /// The file's records by line (nothing for a damaged line); without a file, one record per level
    /// ("Level_1", "Level_2", …) with none passed.
    std::vector<std::optional<DataLevel>> Load() const;

private:
    engine::Ref<UserProgress> _progress;
};
