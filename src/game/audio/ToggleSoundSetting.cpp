#include "game/audio/ToggleSoundSetting.h"

#include "game/audio/Audio.h"

void ToggleSoundSetting::OnActivated() {
    UICastomToggle::OnActivated();
    ClickToggle.Subscribe(this, &ToggleSoundSetting::OnClickToggle);
}

void ToggleSoundSetting::OnDeactivated() {
    UICastomToggle::OnDeactivated();
    ClickToggle.Unsubscribe(this, &ToggleSoundSetting::OnClickToggle);
}

void ToggleSoundSetting::OnFirstFrame() {
    UICastomToggle::OnFirstFrame();
    if (const UserSettings* settings = _settings.Get()) SetToggleIsOn(settings->Sound());
}

void ToggleSoundSetting::OnClickToggle(bool value) {
    if (UserSettings* settings = _settings.Get()) settings->SetSound(value);
    if (engine::AudioMixer* mixer = _mixer.Get()) Audio::SetSwitch(*mixer, Audio::SoundParameter, value);
}

INK_REGISTER(ToggleSoundSetting)
