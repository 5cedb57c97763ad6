#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Slows the real world as a finger goes down where drawing may start.
class SlowingPrimaryFlowTransition : public StateMachines::Transition {
    INK_OBJECT(SlowingPrimaryFlowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<SlowingPrimaryFlowTransition>& f) {
        f.Add("_drawingScreen", &SlowingPrimaryFlowTransition::_drawingScreen);
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchDown(const glm::vec3& touch);

    engine::Ref<DrawingScreen> _drawingScreen;
};
