#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Fires as a finger goes down where drawing may start (the drawing screen's start area); the flow
/// machines enter their slowed states through it.
class DrawingStartTransition : public StateMachines::Transition {
    INK_OBJECT(DrawingStartTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<DrawingStartTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchDown(const glm::vec3& touch);

    engine::Ref<DrawingScreen> _drawingScreen;
};
