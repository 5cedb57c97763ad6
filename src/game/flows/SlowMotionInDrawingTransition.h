#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Slows the engine clock as a finger goes down where drawing may start.
class SlowMotionInDrawingTransition : public StateMachines::Transition {
    INK_OBJECT(SlowMotionInDrawingTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<SlowMotionInDrawingTransition>& f) {
        f.Add("_drawingScreen", &SlowMotionInDrawingTransition::_drawingScreen);
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchDown(const glm::vec3& touch);

    engine::Ref<DrawingScreen> _drawingScreen;
};
