#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"

/// Opens the pause window and pauses the game. The window is opened first, so it starts fading in
/// before anything freezes (fades run on the main clock and go on while paused).
class ButtonPause : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonPause, UIButton)

public:
    static void Reflect(engine::FieldList<ButtonPause>& f) {
        f.Add("_pauseWindow", &ButtonPause::_pauseWindow).Add("_openSpeed", &ButtonPause::_openSpeed);
    }

protected:
    void OnClickButton() override;

private:
    engine::Ref<UIWindow> _pauseWindow;
    float _openSpeed = 3.0f;
};
