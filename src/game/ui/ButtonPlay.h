#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "platform/core/Event.h"

/// The menu's Play button: the screen flow leaves the menu when it is clicked.
class ButtonPlay : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonPlay, UIButton)

public:
    /// Raised on each click, before the click sound.
    engine::Event<void()> ClickButton;

protected:
    void OnClickButton() override;
};
