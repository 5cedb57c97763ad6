#pragma once

#include <optional>
#include <vector>

#include "game/level/DataCharacter.h"
#include "game/level/LoaderData.h"
#include "game/level/UserProgress.h"
#include "platform/core/Ref.h"

/// Reads the heroes' progress file.
class LoadDataHeroes : public LoaderData {
public:
    LoadDataHeroes(std::filesystem::path path, UserProgress& progress)
        : LoaderData(std::move(path)), _progress(&progress) {}

    /// The file's records by line (nothing for a damaged line); without a file, one record per hero
    /// with the first hero in use.
    std::vector<std::optional<DataCharacter>> Load() const;

private:
    engine::Ref<UserProgress> _progress;
};
