#pragma once

#include "game/foundation/IOutputTheSound.h"
#include "game/ui/UIButton.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// An on/off switch: each click flips it, shows the object of the new state and reports the state.
/// Its click sound is asked for before the state changes, so the sound is heard before whatever the
/// new state switches (the mixer, for instance).
class UICastomToggle : public UIButton, public IOutputTheSound {
    INK_OBJECT(UICastomToggle, UIButton)

public:
    static void Reflect(engine::FieldList<UICastomToggle>& f);

    /// The new state, after every change.
    engine::Event<void(bool)> ClickToggle;

    /// Puts the toggle in state `value` and shows it; raises ClickToggle(value) even when the state
    /// does not change, so listeners can take the state from here at start-up.
    void SetToggleIsOn(bool value);

protected:
    void OnClickButton() override;

private:
    void Toggle();

    engine::Ref<engine::GameObject> _toggleOn;
    engine::Ref<engine::GameObject> _toggleOff;
    bool _toggleIsOn = false;
};
