/*
 * Chooses a drawing strategy once, when the component is created, and afterwards only passes
 * activation and deactivation on to it. The choice depends on the character's flow and needs a
 * drawing window and a main camera. If any of these doesn't fit, the strategy stays null and the
 * state can still be entered and left, but draws nothing.
 */
#include "game/hero/CharacterPathDrawState.h"

#include "game/hero/PathDrawStateInPrimaryFlow.h"
#include "game/hero/PathDrawStateInSecondaryFlow.h"
#include "game/ui/ScreensInMainScene.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"

namespace StateMachines::Humanoids::Character::State::PathDraw {

void CharacterPathDrawState::OnCreated() {
    // The flow is read only here, so a character whose flow changes later keeps the strategy it
    // was given.
    _state = RegisterPathDrawState();
}

void CharacterPathDrawState::OnActivated() {
    if (_state) _state->Enable();
}

void CharacterPathDrawState::OnDeactivated() {
    if (_state) _state->Disable();
}

std::unique_ptr<IState> CharacterPathDrawState::RegisterPathDrawState() {
    CharacterPrefab* character = _character.Get();
    if (!character) return nullptr;
    const PhysicalEnvironment::PhysicalFlow flow = character->PhysicalFlow();
    // Tested before the screens are looked up, so a character on the Main flow ends up without a
    // strategy and without an error in the log.
    if (flow != PhysicalEnvironment::PhysicalFlow::Primary &&
        flow != PhysicalEnvironment::PhysicalFlow::Secondary)
        return nullptr;
    // A hero placed outside the main scene (a prefab on its own, another world) has no window to
    // draw on: it is left without drawing rather than reaching for screens that are not there.
    ScreensInMainScene* screens = ScreensInMainScene::Instance();
    DrawingScreen* drawingScreen = screens ? screens->DrawingScreen() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (!drawingScreen || !camera) {
        // The window decides the wording: with both window and camera missing, the message names
        // only the drawing screen.
        engine::Log::Error("'" + GetGameObject().Name() + "': " +
                           (drawingScreen ? "no main camera" : "no drawing screen in the loaded scenes") +
                           ", so the hero can't draw a path");
        return nullptr;
    }
    // Just two flows get this far, so whatever isn't Secondary here is Primary.
    if (flow == PhysicalEnvironment::PhysicalFlow::Secondary)
        return std::make_unique<PathDrawStateInSecondaryFlow>(AssetProvider(), *character, *camera,
                                                              *drawingScreen);
    return std::make_unique<PathDrawStateInPrimaryFlow>(AssetProvider(), *character, *camera, *drawingScreen);
}

}  // namespace StateMachines::Humanoids::Character::State::PathDraw

INK_REGISTER(StateMachines::Humanoids::Character::State::PathDraw::CharacterPathDrawState)

void StateMachines::Humanoids::Character::State::PathDraw::CharacterPathDrawState::Reflect(
    engine::FieldList<CharacterPathDrawState>& f) {
    f.Add("_character", &CharacterPathDrawState::_character);
}
