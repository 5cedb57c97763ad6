/*
 * Turns one click into two events, ClickButton first and the sound after it.
 */
#include "game/ui/ButtonPlay.h"

void ButtonPlay::OnClickButton() {
    ClickButton.Raise();
    OutputtingSound.Raise();
}

INK_REGISTER(ButtonPlay)
