/*
 * Starts one routine on creation that waits, fades the canvas group out and then destroys the game
 * object.
 */
#include "game/ui/FadingMessage.h"

#include "game/ui/StandartUIAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Cloner.h"
#include "platform/ui/CanvasGroup.h"

void FadingMessage::OnCreated() {
    StartRoutine(ShowAndFade());
}

engine::Routine FadingMessage::ShowAndFade() {
    co_await engine::Seconds{_showTime};
    // With the defaults, full alpha holds for 1 s and fades in about 0.5 s. Without a canvas group
    // Fade calls back at once, so the object is still removed.
    StartRoutine(StandartUIAnimation::Fade(GetComponent<engine::CanvasGroup>(), _fadeSpeed,
                                           [this] { engine::Destroy(&GetGameObject()); }));
}

INK_REGISTER(FadingMessage)

void FadingMessage::Reflect(engine::FieldList<FadingMessage>& f) {
    f.Add("_showTime", &FadingMessage::_showTime).Add("_fadeSpeed", &FadingMessage::_fadeSpeed);
}
