#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Gives the engine clock back as the finger is lifted, inside the start area or anywhere else. A
/// cleared path does not end the slow motion: the finger is still down.
class DisableSlowMotionDrawingTransition : public StateMachines::Transition {
    INK_OBJECT(DisableSlowMotionDrawingTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<DisableSlowMotionDrawingTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchUp(const glm::vec3& touch);

    engine::Ref<DrawingScreen> _drawingScreen;
};
