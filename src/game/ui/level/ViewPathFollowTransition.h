#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/level/CharacterContainer.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Into the path-following screen when the finger is lifted from a path long enough for the hero to
/// run; a shorter one leaves the drawing screen up. The hero's drawing judges the same release and
/// may throw the path away after this transition has seen it (let go over a wall), so a clear of
/// the path before the switch keeps the drawing screen up too.
class ViewPathFollowTransition : public StateMachines::Transition {
    INK_OBJECT(ViewPathFollowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewPathFollowTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchUp(const glm::vec3& position);
    void OnClearContainer();

    engine::Ref<CharacterContainer> _container;
    engine::Ref<DrawingScreen> _drawingScreen;
    // The hero's path listened to, so the same one is let go when the hero is replaced.
    engine::Ref<PointsContainer> _points;
};
