#pragma once

#include "game/level/UserSettings.h"
#include "game/ui/UICastomToggle.h"
#include "platform/core/Ref.h"

/// The settings window's vibration switch: shows the stored setting once the scene has started and
/// writes every change of the toggle into it. Nothing else is switched: the setting is read at each
/// vibration request, and the start-up component saves it with the others.
class ToggleVibrationSetting : public UICastomToggle {
    INK_OBJECT(ToggleVibrationSetting, UICastomToggle)

public:
    static void Reflect(engine::FieldList<ToggleVibrationSetting>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    /// Shows the stored setting; the ClickToggle this raises writes the same value back.
    void OnFirstFrame() override;

private:
    void OnClickToggle(bool value);

    engine::Ref<UserSettings> _settings;
};
