#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"

/// Closes the pause window and resumes the game once its fade-out has begun, so the pause window's
/// closing listeners still see the game paused.
class ButtonContinue : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonContinue, UIButton)

public:
    static void Reflect(engine::FieldList<ButtonContinue>& f);

protected:
    void OnClickButton() override;

private:
    engine::Ref<UIWindow> _pauseWindow;
    float _closeSpeed = 3.0f;
};
