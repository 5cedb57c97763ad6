#pragma once

#include <glm/vec3.hpp>

#include "game/hero/PathDrawTransition.h"
#include "game/ui/UITouchArea.h"
#include "platform/core/Ref.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

/// The real hero starts drawing when a finger goes down on the drawing window's start area, and only
/// there: a touch that begins elsewhere never starts a path.
class PathDrawTransitionInPrimaryFlow : public PathDrawTransition {
public:
    using PathDrawTransition::PathDrawTransition;

    void Enable() override;
    void Disable() override;

private:
    void OnTouchDown(const glm::vec3& touch);

    // The area listened to, so the same one is let go even after the screens are replaced.
    engine::Ref<UITouchArea> _range;
};

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw
