#pragma once

#include "game/audio/AudioSettingToggle.h"

/// The settings window's sound switch: keeps the player's sound setting and the mixer's "Sound"
/// level in step with the toggle.
class ToggleSoundSetting : public AudioSettingToggle {
    INK_OBJECT(ToggleSoundSetting, AudioSettingToggle)

protected:
    bool Setting(const UserSettings& settings) const override { return settings.Sound(); }
    void SetSetting(UserSettings& settings, bool value) const override { settings.SetSound(value); }
    const char* MixerParameter() const override;
};
