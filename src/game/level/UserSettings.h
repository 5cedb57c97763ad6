#pragma once

#include "platform/scene/Asset.h"

/// The player's three switches, a shared data asset ("User/UserSettings"); each is true when that
/// output is on.
class UserSettings : public engine::Asset {
    INK_OBJECT(UserSettings, engine::Asset)

public:
    static void Reflect(engine::FieldList<UserSettings>& f);

    bool Music() const { return _music; }
    void SetMusic(bool music) { _music = music; }
    bool Sound() const { return _sound; }
    void SetSound(bool sound) { _sound = sound; }
    bool Vibration() const { return _vibration; }
    void SetVibration(bool vibration) { _vibration = vibration; }

private:
    bool _music = true;
    bool _sound = true;
    bool _vibration = true;
};
