#pragma once

#include "game/level/SaverData.h"

/// Writes the settings file: the one record of the three switches, without a line feed.
class SaveDataSettings : public SaverData {
public:
    SaveDataSettings(std::filesystem::path path, bool music, bool sound, bool vibration)
        : SaverData(std::move(path)), _music(music), _sound(sound), _vibration(vibration) {}

    bool Save() const override;

private:
    bool _music;
    bool _sound;
    bool _vibration;
};
