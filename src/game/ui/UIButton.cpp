#include "game/ui/UIButton.h"

#include "platform/core/GameObject.h"

void UIButton::OnCreated() {
    _button = GetComponent<engine::Button>();
    _button->OnClick.Subscribe(this, &UIButton::OnClickButton);
}

void UIButton::OnDestroyed() {
    // The control may outlive this component (it can be removed on its own).
    if (_button) _button->OnClick.Unsubscribe(this, &UIButton::OnClickButton);
}

INK_REGISTER(UIButton)
