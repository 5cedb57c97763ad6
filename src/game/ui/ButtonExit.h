#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"

/// Closes the settings window (it leaves the settings, not the application).
class ButtonExit : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonExit, UIButton)

public:
    static void Reflect(engine::FieldList<ButtonExit>& f);

protected:
    void OnClickButton() override;

private:
    engine::Ref<UIWindow> _settings;
    float _closeSpeed = 3.0f;
};
