#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

/// Closes the pause window and resumes the game once its fade-out has begun, so the pause window's
/// closing listeners still see the game paused.
///
/// Escape does the same once the pause window is wholly shown, so the key toggles the pause: the
/// press that opened the window can't close it again in the same frame, and a closing window is not
/// closed twice.
class ButtonContinue : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonContinue, UIButton)

public:
    static void Reflect(engine::FieldList<ButtonContinue>& f);

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnClickButton() override;

private:
    bool Clickable() const;

    engine::Ref<UIWindow> _pauseWindow;
    float _closeSpeed = 3.0f;
    engine::Ref<engine::Button> _control;
};
