#pragma once

#include <glm/vec3.hpp>

#include "game/foundation/Transition.h"
#include "game/path/PointsContainer.h"
#include "game/ui/UITouchArea.h"
#include "platform/core/Ref.h"

/// Sends the hero running when the finger is lifted over a path that the drawing state kept.
class CharacterPathFollowTransition : public StateMachines::Transition {
    INK_OBJECT(CharacterPathFollowTransition, StateMachines::Transition)

public:
    static void Reflect(engine::FieldList<CharacterPathFollowTransition>& f);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// Wants to run whatever path is left at the release. The drawing state may throw that path
    /// away in the same release (too short, or let go over a wall), before or after this handler
    /// depending on who subscribed first, so a clear takes the wish back.
    void OnTouchUp(const glm::vec3& touch);
    void OnClearContainer();

    engine::Ref<PointsContainer> _container;
    // The areas listened to, so the same ones are let go even after the screens are replaced.
    engine::Ref<UITouchArea> _inputScreen;
    engine::Ref<UITouchArea> _inputRange;
};
