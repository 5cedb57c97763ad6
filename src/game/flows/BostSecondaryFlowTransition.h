#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/level/CharacterContainer.h"
#include "game/path/PointsContainer.h"
#include "game/ui/DrawingScreen.h"
#include "platform/core/Ref.h"

/// Ends the preview's count when the finger is lifted, in the start area or anywhere else, or when
/// the hero's path is cleared.
///
/// It reads the hero when activated: a later hero is heard from the next activation on.
class BostSecondaryFlowTransition : public StateMachines::Transition {
    INK_OBJECT(BostSecondaryFlowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<BostSecondaryFlowTransition>& f) {
        f.Add("_container", &BostSecondaryFlowTransition::_container)
            .Add("_drawingScreen", &BostSecondaryFlowTransition::_drawingScreen);
    }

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
