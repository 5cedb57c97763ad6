#include "game/ui/ButtonPause.h"

#include "game/foundation/Game.h"
#include "game/foundation/Pause.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

void ButtonPause::OnCreated() {
    UIButton::OnCreated();
    _control = GetComponent<engine::Button>();
}

void ButtonPause::OnFrame() {
    if (engine::Input::KeyDown(engine::Key::Escape) && Clickable()) OnClickButton();
}

bool ButtonPause::Clickable() const {
    // A closing screen stops blocking pointers before it hides, and the open pause window covers the
    // button: in neither case may the key pause (again), just as a click would not land. Nor while
    // the pause window still fades out after Escape closed it, which may be this very frame.
    return Game::State() != Game::GameState::Pause && _control && _control->IsInteractable() &&
           engine::CanvasGroup::StateAt(GetGameObject()).blocksRaycasts &&
           !(_pauseWindow && _pauseWindow->GetGameObject().ActiveSelf());
}

void ButtonPause::OnClickButton() {
    _pauseWindow->Open(_openSpeed);
    OutputtingSound.Raise();
    Pause::Enable();
}

INK_REGISTER(ButtonPause)

void ButtonPause::Reflect(engine::FieldList<ButtonPause>& f) {
    f.Add("_pauseWindow", &ButtonPause::_pauseWindow, engine::Required)
        .Add("_openSpeed", &ButtonPause::_openSpeed);
}
