/*
 * Reads and writes the fill of an image fetched once in OnCreated, so both accessors need that to
 * have run.
 */
#include "game/ui/UIIndicator.h"

#include <algorithm>

#include "platform/core/GameObject.h"

void UIIndicator::OnCreated() {
    _image = GetComponent<engine::Image>();
}

float UIIndicator::Filling() const {
    return _image->FillAmount();
}

void UIIndicator::SetFilling(float value) {
    // A value of 1.3 is written as 1, and -0.2 as 0.
    _image->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

INK_REGISTER(UIIndicator)
