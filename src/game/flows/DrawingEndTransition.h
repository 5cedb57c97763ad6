#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/level/CharacterContainer.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Fires when a drawing ends: the finger is lifted, in the start area or anywhere else, or the hero's
/// path is cleared (thrown away while drawing, or run to its end). The flow machines leave their
/// slowed states through it.
///
/// It reads the hero when activated: a later hero is heard from the next activation on.
class DrawingEndTransition : public StateMachines::Transition {
    INK_OBJECT(DrawingEndTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<DrawingEndTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnClearContainer();
    void OnTouchUp(const glm::vec3& touch);

    engine::Ref<CharacterContainer> _container;
    engine::Ref<DrawingScreen> _drawingScreen;
    /// The path listened to since activation, so deactivation leaves the same one.
    engine::Ref<PointsContainer> _points;
};
