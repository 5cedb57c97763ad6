#pragma once

#include "game/flows/shadow/ShadowContainer.h"
#include "game/foundation/Transition.h"
#include "game/ui/MenuScreen.h"
#include "platform/core/Ref.h"

/// Into the play view: when the menu starts closing, and whenever there is no preview copy while the
/// menu is hidden, which is how the camera comes back to the hero after a path has been drawn.
class ViewCameraDrawingTransition : public StateMachines::Transition {
    INK_OBJECT(ViewCameraDrawingTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewCameraDrawingTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnAfterFrame() override;

private:
    void OnCloseWindow();

    engine::Ref<ShadowContainer> _container;
    engine::Ref<MenuScreen> _screen;
};
