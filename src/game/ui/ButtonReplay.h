#pragma once

#include "game/ui/UIButton.h"

/// Plays the level again: the active scene is loaded afresh in the background, replacing every
/// loaded scene.
class ButtonReplay : public UIButton {
    INK_OBJECT(ButtonReplay, UIButton)

protected:
    void OnClickButton() override;
};
