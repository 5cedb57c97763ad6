/*
 * Asks for the run when a finger is lifted while the container holds points, and withdraws the
 * request when the container is cleared. Each activation subscribes to the container and to both
 * touch areas of the drawing window, and deactivation releases the same ones.
 */
#include "game/hero/CharacterPathFollowTransition.h"

#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Log.h"

void CharacterPathFollowTransition::OnActivated() {
    // The base call drops a Need left over from the previous stay, which would otherwise start a
    // run before any new release.
    StateMachines::Transition::OnActivated();
    ScreensInMainScene* screens = ScreensInMainScene::Instance();
    const DrawingScreen* drawingScreen = screens ? screens->DrawingScreen() : nullptr;
    // Leaving here means nothing is subscribed and both area references stay null, so
    // OnDeactivated has no areas to release.
    if (!drawingScreen) {
        engine::Log::Error("'" + GetGameObject().Name() +
                           "': no drawing screen in the loaded scenes, so the hero never starts running");
        return;
    }
    if (PointsContainer* container = _container.Get())
        container->ClearContainer.Subscribe(this, &CharacterPathFollowTransition::OnClearContainer);
    _inputScreen = drawingScreen->InputScreen();
    _inputRange = drawingScreen->InputRange();
    if (UITouchArea* area = _inputScreen.Get())
        area->TouchUp.Subscribe(this, &CharacterPathFollowTransition::OnTouchUp);
    if (UITouchArea* area = _inputRange.Get())
        area->TouchUp.Subscribe(this, &CharacterPathFollowTransition::OnTouchUp);
}

void CharacterPathFollowTransition::OnDeactivated() {
    if (PointsContainer* container = _container.Get())
        container->ClearContainer.Unsubscribe(this, &CharacterPathFollowTransition::OnClearContainer);
    if (UITouchArea* area = _inputScreen.Get())
        area->TouchUp.Unsubscribe(this, &CharacterPathFollowTransition::OnTouchUp);
    if (UITouchArea* area = _inputRange.Get())
        area->TouchUp.Unsubscribe(this, &CharacterPathFollowTransition::OnTouchUp);
    _inputScreen = nullptr;
    _inputRange = nullptr;
}

void CharacterPathFollowTransition::OnTouchUp(const glm::vec3&) {
    // An empty container leaves Need untouched. With points present, a release followed by a clear
    // goes true, then false; if the clear comes first and empties the container, Need is never
    // raised.
    if (const PointsContainer* container = _container.Get(); container && !container->Points().empty())
        SetNeed(true);
}

void CharacterPathFollowTransition::OnClearContainer() {
    SetNeed(false);
}

INK_REGISTER(CharacterPathFollowTransition)

void CharacterPathFollowTransition::Reflect(engine::FieldList<CharacterPathFollowTransition>& f) {
    f.Add("_container", &CharacterPathFollowTransition::_container);
}
