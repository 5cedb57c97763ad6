#include "game/ui/ButtonPause.h"

#include "game/flows/Pause.h"

void ButtonPause::OnClickButton() {
    _pauseWindow->Open(_openSpeed);
    OutputtingSound.Raise();
    Pause::Enable();
}

INK_REGISTER(ButtonPause)
