#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

/// Opens the pause window and pauses the game. The window is opened first, so it starts fading in
/// before anything freezes (fades run on the main clock and go on while paused).
///
/// Escape (a desktop's back button) does the same while a click could reach the button: its screen
/// is open, not fading out, and the game is not already paused under the pause window.
class ButtonPause : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonPause, UIButton)

public:
    static void Reflect(engine::FieldList<ButtonPause>& f);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickButton() override;

private:
    bool Clickable() const;

    engine::Ref<UIWindow> _pauseWindow;
    float _openSpeed = 3.0f;
    engine::Ref<engine::Button> _control;
};
