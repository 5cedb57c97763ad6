#include "game/ui/ButtonSettings.h"

void ButtonSettings::OnClickButton() {
    _settings->Open(_openSpeed);
    OutputtingSound.Raise();
}

INK_REGISTER(ButtonSettings)
