#pragma once

#include <vector>

#include "game/level/Character.h"
#include "game/level/SaverData.h"
#include "platform/core/Ref.h"

/// Writes the heroes' progress file: one record per hero, in list order.
class SaveDataHeroes : public SaverData {
public:
    SaveDataHeroes(std::filesystem::path path, std::vector<engine::Ref<Character>> characters)
        : SaverData(std::move(path)), _characters(std::move(characters)) {}

    bool Save() const override;

private:
    std::vector<engine::Ref<Character>> _characters;
};
