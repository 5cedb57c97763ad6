/*
 * A click and SetToggleIsOn both end in Toggle, which flips the flag, swaps the two objects and
 * raises the event.
 */
#include "game/ui/UICastomToggle.h"

void UICastomToggle::SetToggleIsOn(bool value) {
    // Stores the opposite because Toggle inverts it: for true the flag becomes false, then Toggle
    // makes it true and raises ClickToggle(true).
    _toggleIsOn = !value;
    Toggle();
}

void UICastomToggle::OnClickButton() {
    OutputtingSound.Raise();
    Toggle();
}

void UICastomToggle::Toggle() {
    _toggleIsOn = !_toggleIsOn;
    _toggleOn->SetActive(_toggleIsOn);
    _toggleOff->SetActive(!_toggleIsOn);
    ClickToggle.Raise(_toggleIsOn);
}

INK_REGISTER(UICastomToggle)

void UICastomToggle::Reflect(engine::FieldList<UICastomToggle>& f) {
    f.Add("_toggleOn", &UICastomToggle::_toggleOn, engine::Required)
        .Add("_toggleOff", &UICastomToggle::_toggleOff, engine::Required);
}
