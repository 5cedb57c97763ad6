#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/level/CharacterContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Into the path-following screen when the finger is lifted from a path long enough for the hero to
/// run; a shorter one leaves the drawing screen up.
class ViewPathFollowTransition : public StateMachines::Transition {
    INK_OBJECT(ViewPathFollowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<ViewPathFollowTransition>& f) {
        f.Add("_container", &ViewPathFollowTransition::_container)
            .Add("_drawingScreen", &ViewPathFollowTransition::_drawingScreen);
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void OnTouchUp(const glm::vec3& position);

    engine::Ref<CharacterContainer> _container;
    engine::Ref<DrawingScreen> _drawingScreen;
};
