#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

namespace StateMachines::PostProsessing::Transition {

/// Into the drawing look: when a finger goes down on the drawing screen's start area.
class ViewPostProsessingInDrawTransition : public StateMachines::Transition {
    INK_OBJECT(ViewPostProsessingInDrawTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewPostProsessingInDrawTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchDown(const glm::vec3& position);

    engine::Ref<DrawingScreen> _screen;
};

}  // namespace StateMachines::PostProsessing::Transition
