#pragma once

#include "game/audio/AudioSettingToggle.h"

/// The settings window's music switch: keeps the player's music setting and the mixer's "Music"
/// level in step with the toggle.
class ToggleMusicSetting : public AudioSettingToggle {
    INK_OBJECT(ToggleMusicSetting, AudioSettingToggle)

protected:
    bool Setting(const UserSettings& settings) const override { return settings.Music(); }
    void SetSetting(UserSettings& settings, bool value) const override { settings.SetMusic(value); }
    const char* MixerParameter() const override;
};
