/*
 * Links the toggle and the stored vibration setting in both directions: the first frame copies the
 * setting into the toggle, and each ClickToggle copies the toggle into the setting. Each override
 * runs the base class's step before its own.
 */
#include "game/vibration/ToggleVibrationSetting.h"

void ToggleVibrationSetting::OnActivated() {
    UICastomToggle::OnActivated();
    ClickToggle.Subscribe(this, &ToggleVibrationSetting::OnClickToggle);
}

void ToggleVibrationSetting::OnDeactivated() {
    UICastomToggle::OnDeactivated();
    ClickToggle.Unsubscribe(this, &ToggleVibrationSetting::OnClickToggle);
}

void ToggleVibrationSetting::OnFirstFrame() {
    UICastomToggle::OnFirstFrame();
    // Without settings the toggle keeps the state it already has.
    if (const UserSettings* settings = _settings.Get()) SetToggleIsOn(settings->Vibration());
}

void ToggleVibrationSetting::OnClickToggle(bool value) {
    if (UserSettings* settings = _settings.Get()) settings->SetVibration(value);
}

INK_REGISTER(ToggleVibrationSetting)

void ToggleVibrationSetting::Reflect(engine::FieldList<ToggleVibrationSetting>& f) {
    f.Add("_settings", &ToggleVibrationSetting::_settings);
}
