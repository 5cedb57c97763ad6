/*
 * Each click opens the settings window at the reflected speed, then raises the sound; the window
 * is a required field.
 */
#include "game/ui/ButtonSettings.h"

void ButtonSettings::OnClickButton() {
    _settings->Open(_openSpeed);
    OutputtingSound.Raise();
}

INK_REGISTER(ButtonSettings)

void ButtonSettings::Reflect(engine::FieldList<ButtonSettings>& f) {
    f.Add("_settings", &ButtonSettings::_settings, engine::Required)
        .Add("_openSpeed", &ButtonSettings::_openSpeed);
}
