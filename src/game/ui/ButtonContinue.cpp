#include "game/ui/ButtonContinue.h"

#include "game/flows/Pause.h"

void ButtonContinue::OnClickButton() {
    _pauseWindow->Close(_closeSpeed);
    OutputtingSound.Raise();
    Pause::Disable();
}

INK_REGISTER(ButtonContinue)

void ButtonContinue::Reflect(engine::FieldList<ButtonContinue>& f) {
    f.Add("_pauseWindow", &ButtonContinue::_pauseWindow).Add("_closeSpeed", &ButtonContinue::_closeSpeed);
}
