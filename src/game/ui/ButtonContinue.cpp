#include "game/ui/ButtonContinue.h"

#include "game/foundation/Pause.h"

void ButtonContinue::OnClickButton() {
    _pauseWindow->Close(_closeSpeed);
    OutputtingSound.Raise();
    Pause::Disable();
}

INK_REGISTER(ButtonContinue)
