/*
 * Closes the pause window and lifts the pause, on a click or on Escape, with both routes ending in
 * OnClickButton. The key is polled each frame and has to pass Clickable first.
 */
#include "game/ui/ButtonContinue.h"

#include "game/foundation/Game.h"
#include "game/foundation/Pause.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

void ButtonContinue::OnCreated() {
    // The base subscribes OnClickButton to the control; without this call clicks would do nothing.
    UIButton::OnCreated();
    _control = GetComponent<engine::Button>();
}

void ButtonContinue::OnFrame() {
    if (engine::Input::KeyDown(engine::Key::Escape) && Clickable()) OnClickButton();
}

bool ButtonContinue::Clickable() const {
    if (Game::State() != Game::GameState::Pause || !_control || !_control->IsInteractable()) return false;
    const engine::CanvasGroup::State shown = engine::CanvasGroup::StateAt(GetGameObject());
    // At alpha 0.5, with the window still fading in, Escape is ignored even if raycasts are
    // already blocked.
    return shown.blocksRaycasts && shown.alpha >= 1.0f;
}

void ButtonContinue::OnClickButton() {
    _pauseWindow->Close(_closeSpeed);
    OutputtingSound.Raise();
    Pause::Disable();
}

INK_REGISTER(ButtonContinue)

void ButtonContinue::Reflect(engine::FieldList<ButtonContinue>& f) {
    f.Add("_pauseWindow", &ButtonContinue::_pauseWindow, engine::Required)
        .Add("_closeSpeed", &ButtonContinue::_closeSpeed);
}
