/*
 * Registers the settings asset and reflects its three switches under their field names.
 */
#include "game/level/UserSettings.h"

INK_REGISTER(UserSettings)

void UserSettings::Reflect(engine::FieldList<UserSettings>& f) {
    f.Add("_music", &UserSettings::_music)
        .Add("_sound", &UserSettings::_sound)
        .Add("_vibration", &UserSettings::_vibration);
}
