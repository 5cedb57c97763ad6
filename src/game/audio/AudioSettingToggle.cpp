/*
 * Ties a toggle to one stored setting and one mixer parameter, both supplied by the subclass
 * through virtual methods. The click handler is subscribed on activation and removed on
 * deactivation.
 */
#include "game/audio/AudioSettingToggle.h"

#include "game/audio/Audio.h"

void AudioSettingToggle::OnActivated() {
    UICastomToggle::OnActivated();
    ClickToggle.Subscribe(this, &AudioSettingToggle::OnClickToggle);
}

void AudioSettingToggle::OnDeactivated() {
    UICastomToggle::OnDeactivated();
    ClickToggle.Unsubscribe(this, &AudioSettingToggle::OnClickToggle);
}

void AudioSettingToggle::OnFirstFrame() {
    UICastomToggle::OnFirstFrame();
    if (const UserSettings* settings = _settings.Get()) SetToggleIsOn(Setting(*settings));
}

void AudioSettingToggle::OnClickToggle(bool value) {
    // Each reference is checked on its own: without a mixer the setting is still stored, and
    // without settings the level still changes.
    if (UserSettings* settings = _settings.Get()) SetSetting(*settings, value);
    if (engine::AudioMixer* mixer = _mixer.Get()) Audio::SetSwitch(*mixer, MixerParameter(), value);
}

INK_REGISTER(AudioSettingToggle)

void AudioSettingToggle::Reflect(engine::FieldList<AudioSettingToggle>& f) {
    f.Add("_settings", &AudioSettingToggle::_settings).Add("_mixer", &AudioSettingToggle::_mixer);
}
