#include "game/ui/ButtonExit.h"

void ButtonExit::OnClickButton() {
    _settings->Close(_closeSpeed);
    OutputtingSound.Raise();
}

INK_REGISTER(ButtonExit)
