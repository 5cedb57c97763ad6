#pragma once

#include "game/level/UserSettings.h"
#include "game/ui/UICastomToggle.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Ref.h"

/// The settings window's music switch: keeps the player's music setting and the mixer's "Music"
/// level in step with the toggle.
class ToggleMusicSetting : public UICastomToggle {
    INK_OBJECT(ToggleMusicSetting, UICastomToggle)

public:
    static void Reflect(engine::FieldList<ToggleMusicSetting>& f) {
        f.Add("_settings", &ToggleMusicSetting::_settings).Add("_mixer", &ToggleMusicSetting::_mixer);
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Shows the stored setting; the ClickToggle this raises also brings the mixer in line.
    void OnFirstFrame() override;

private:
    void OnClickToggle(bool value);

    engine::Ref<UserSettings> _settings;
    engine::Ref<engine::AudioMixer> _mixer;
};
