#pragma once

#include "game/level/UserSettings.h"
#include "game/ui/UICastomToggle.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Ref.h"

/// The settings window's sound switch: keeps the player's sound setting and the mixer's "Sound"
/// level in step with the toggle.
class ToggleSoundSetting : public UICastomToggle {
    INK_OBJECT(ToggleSoundSetting, UICastomToggle)

public:
    static void Reflect(engine::FieldList<ToggleSoundSetting>& f) {
        f.Add("_settings", &ToggleSoundSetting::_settings).Add("_mixer", &ToggleSoundSetting::_mixer);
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
