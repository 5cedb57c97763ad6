/*
 * Packs the three switches into one JSON record and writes it through the base class.
 */
#include "game/level/SaveDataSettings.h"

#include "game/level/DataSettings.h"

bool SaveDataSettings::Save() const {
    return Write(DataSettings{_music, _sound, _vibration}.ToJson());
}
