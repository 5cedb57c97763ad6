#include "game/audio/ToggleMusicSetting.h"

#include "game/audio/Audio.h"

void ToggleMusicSetting::OnActivated() {
    UICastomToggle::OnActivated();
    ClickToggle.Subscribe(this, &ToggleMusicSetting::OnClickToggle);
}

void ToggleMusicSetting::OnDeactivated() {
    UICastomToggle::OnDeactivated();
    ClickToggle.Unsubscribe(this, &ToggleMusicSetting::OnClickToggle);
}

void ToggleMusicSetting::OnFirstFrame() {
    UICastomToggle::OnFirstFrame();
    if (const UserSettings* settings = _settings.Get()) SetToggleIsOn(settings->Music());
}

void ToggleMusicSetting::OnClickToggle(bool value) {
    if (UserSettings* settings = _settings.Get()) settings->SetMusic(value);
    if (engine::AudioMixer* mixer = _mixer.Get()) Audio::SetSwitch(*mixer, Audio::MusicParameter, value);
}

INK_REGISTER(ToggleMusicSetting)
