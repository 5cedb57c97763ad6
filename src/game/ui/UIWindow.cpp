#include "game/ui/UIWindow.h"

#include "game/ui/StandartUIAnimation.h"
#include "platform/core/GameObject.h"

void UIWindow::OnCreated() {
    _canvasGroup = GetComponent<engine::CanvasGroup>();
}

void UIWindow::Open(float speedOpen) {
    GetGameObject().SetActive(true);
    StopRoutine(_routine);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
    // Under a hidden parent nothing of the window runs, so there is no fade to start.
    if (!GetGameObject().ActiveInHierarchy()) return;
    _routine =
        StartRoutine(StandartUIAnimation::Appear(_canvasGroup, speedOpen, [this] { OpenWindow.Raise(); }));
}

void UIWindow::Close(float speedClosed) {
    CloseWindow.Raise();
    StopRoutine(_routine);
    if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
    // A hidden window has nothing to fade and must not show up again, even for one frame.
    if (!GetGameObject().ActiveInHierarchy()) return;
    _routine = StartRoutine(
        StandartUIAnimation::Fade(_canvasGroup, speedClosed, [this] { GetGameObject().SetActive(false); }));
}

INK_REGISTER(UIWindow)
