#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "platform/core/Ref.h"

namespace StateMachines::PostProsessing::Transition {

/// Into the play look: when the menu starts closing, or when the finger is lifted from either of
/// the drawing screen's touch areas (drawing ends).
class ViewPostProsessingInGameTransition : public StateMachines::Transition {
    INK_OBJECT(ViewPostProsessingInGameTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewPostProsessingInGameTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnCloseWindow();
    void OnTouchUp(const glm::vec3& position);

    engine::Ref<MenuScreen> _menuScreen;
    engine::Ref<DrawingScreen> _drawingScreen;
};

}  // namespace StateMachines::PostProsessing::Transition
