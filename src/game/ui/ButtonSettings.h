/*
 * Declares the button that opens the settings window, the counterpart of ButtonExit, which closes
 * its own.
 */
#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIWindow.h"
#include "platform/core/Ref.h"

/// Opens the settings window.
class ButtonSettings : public UIButton, public IOutputTheSound {
    INK_OBJECT(ButtonSettings, UIButton)

public:
    static void Reflect(engine::FieldList<ButtonSettings>& f);

protected:
    void OnClickButton() override;

private:
    engine::Ref<UIWindow> _settings;
    // Default speed handed to the window's Open; being reflected, it can differ per button.
    float _openSpeed = 3.0f;
};
