/*
 * Each click starts closing the settings window at the reflected speed, then raises the click
 * sound.
 */
#include "game/ui/ButtonExit.h"

void ButtonExit::OnClickButton() {
    _settings->Close(_closeSpeed);
    OutputtingSound.Raise();
}

INK_REGISTER(ButtonExit)

void ButtonExit::Reflect(engine::FieldList<ButtonExit>& f) {
    f.Add("_settings", &ButtonExit::_settings, engine::Required).Add("_closeSpeed", &ButtonExit::_closeSpeed);
}
