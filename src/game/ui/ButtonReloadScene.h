#pragma once

#include "game/ui/UIButton.h"

/// Plays the level again without a background load: the active scene is loaded afresh at the end of
/// this frame, replacing every loaded scene.
class ButtonReloadScene : public UIButton {
    INK_OBJECT(ButtonReloadScene, UIButton)

protected:
    void OnClickButton() override;
};
