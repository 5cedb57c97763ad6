#pragma once

#include <vector>

#include "game/level/Level.h"
#include "game/level/SaverData.h"
#include "platform/core/Ref.h"

/// Writes the levels' progress file: one record per level, in play order.
class SaveDataLevels : public SaverData {
public:
    SaveDataLevels(std::filesystem::path path, std::vector<engine::Ref<Level>> levels)
        : SaverData(std::move(path)), _levels(std::move(levels)) {}

    bool Save() const override;

private:
    std::vector<engine::Ref<Level>> _levels;
};
