#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Starts the preview as a finger goes down where drawing may start.
class SlowingSecondaryFlowTransition : public StateMachines::Transition {
    INK_OBJECT(SlowingSecondaryFlowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<SlowingSecondaryFlowTransition>& f) {
        f.Add("_drawingScreen", &SlowingSecondaryFlowTransition::_drawingScreen);
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchDown(const glm::vec3& touch);

    engine::Ref<DrawingScreen> _drawingScreen;
};
