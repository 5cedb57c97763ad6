/*
 * Reports no need on Enable, then reports one when a finger goes down on the start area found
 * through the main scene's screens. The area is remembered between Enable and Disable.
 */
#include "game/hero/PathDrawTransitionInPrimaryFlow.h"

#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Log.h"

namespace StateMachines::Humanoids::Character::Transition::PathDraw {

void PathDrawTransitionInPrimaryFlow::Enable() {
    // Raised before the search, so the need is withdrawn even when no start area is found and the
    // method returns early.
    ChangeValueTransition.Raise(false);
    ScreensInMainScene* screens = ScreensInMainScene::Instance();
    DrawingScreen* drawingScreen = screens ? screens->DrawingScreen() : nullptr;
    _range = drawingScreen ? drawingScreen->InputRange() : nullptr;
    if (!_range) {
        engine::Log::Error(
            "no drawing screen with a start area in the loaded scenes, so the hero never starts "
            "drawing");
        return;
    }
    _range->TouchDown.Subscribe(this, &PathDrawTransitionInPrimaryFlow::OnTouchDown);
}

void PathDrawTransitionInPrimaryFlow::Disable() {
    if (UITouchArea* range = _range.Get())
        range->TouchDown.Unsubscribe(this, &PathDrawTransitionInPrimaryFlow::OnTouchDown);
    // Forgetting the area makes a second Disable harmless.
    _range = nullptr;
}

void PathDrawTransitionInPrimaryFlow::OnTouchDown(const glm::vec3&) {
    ChangeValueTransition.Raise(true);
}

}  // namespace StateMachines::Humanoids::Character::Transition::PathDraw
