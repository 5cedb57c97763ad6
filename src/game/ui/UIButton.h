#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

/// Base of the game's buttons: it listens to the click of the button control on its own scene
/// object and does one thing per click.
class UIButton : public engine::Component {
    INK_OBJECT(UIButton, engine::Component)

protected:
    /// What one click does.
    virtual void OnClickButton() = 0;

    /// Subclasses that extend the creation code call this first.
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::Button> _button;
};
