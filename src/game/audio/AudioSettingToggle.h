#pragma once

#include "game/level/UserSettings.h"
#include "game/ui/UICastomToggle.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Ref.h"

/// A settings-window switch for one of the player's audio settings: it shows the stored setting once
/// the scene has started, and every change of the toggle goes to that setting and to the mixer level
/// the setting drives. Subclasses name the setting and the mixer parameter.
class AudioSettingToggle : public UICastomToggle {
    INK_OBJECT(AudioSettingToggle, UICastomToggle)

public:
    static void Reflect(engine::FieldList<AudioSettingToggle>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Shows the stored setting; the ClickToggle this raises also brings the mixer in line.
    void OnFirstFrame() override;

    virtual bool Setting(const UserSettings& settings) const = 0;
    virtual void SetSetting(UserSettings& settings, bool value) const = 0;
    virtual const char* MixerParameter() const = 0;

private:
    void OnClickToggle(bool value);

    engine::Ref<UserSettings> _settings;
    engine::Ref<engine::AudioMixer> _mixer;
};
